#include "app/fleetcomputation.h"

#include <utility>

namespace pavechart {

FleetComputation::FleetComputation(QObject* parent) : QObject(parent) {}

FleetComputation::~FleetComputation() {
    if (thread_ != nullptr) {
        stop_.request_stop();
        thread_->wait();
        delete thread_;
    }
}

void FleetComputation::request(std::vector<FleetAircraft> fleet,
                               std::vector<PavementRecord> pavements) {
    waiting_ = Request{std::move(fleet), std::move(pavements)};
    if (thread_ == nullptr) {
        startNext();
    } else {
        // The running table is out of date: its ratings need not be finished.
        stop_.request_stop();
    }
}

void FleetComputation::startNext() {
    if (!waiting_) return;
    auto request = std::make_shared<Request>(std::move(*waiting_));
    waiting_.reset();
    stop_ = std::stop_source();
    const std::stop_token stop = stop_.get_token();
    // The thread touches only its own copies and the classifier, which no
    // other thread uses meanwhile; each table is handed over in this
    // object's thread.
    thread_ = QThread::create([this, request, stop, classifier = classifier_] {
        auto table =
            std::make_shared<FleetTable>(evaluatefleet(request->fleet, request->pavements));
        const std::shared_ptr<const FleetTable> plain = std::make_shared<FleetTable>(*table);
        QMetaObject::invokeMethod(
            this, [this, plain] { deliver(plain, false); }, Qt::QueuedConnection);
        classifier->classify(*table, request->fleet, stop);
        if (stop.stop_requested()) return;
        const std::shared_ptr<const FleetTable> done = table;
        QMetaObject::invokeMethod(
            this, [this, done] { deliver(done, true); }, Qt::QueuedConnection);
    });
    connect(thread_, &QThread::finished, this, [this] {
        thread_->deleteLater();
        thread_ = nullptr;
        startNext();
    });
    thread_->start();
}

void FleetComputation::deliver(const std::shared_ptr<const FleetTable>& table, bool classified) {
    // A newer request makes this table out of date.
    if (waiting_) return;
    if (classified) {
        emit this->classified(table);
    } else {
        emit finished(table);
    }
}

}  // namespace pavechart
