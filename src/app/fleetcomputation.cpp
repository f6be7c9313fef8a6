#include "app/fleetcomputation.h"

#include <utility>

namespace pavechart {

FleetComputation::FleetComputation(QObject* parent) : QObject(parent) {}

FleetComputation::~FleetComputation() {
    if (thread_ != nullptr) {
        thread_->wait();
        delete thread_;
    }
}

void FleetComputation::request(std::vector<FleetAircraft> fleet,
                               std::vector<PavementRecord> pavements) {
    waiting_ = Request{std::move(fleet), std::move(pavements)};
    if (thread_ == nullptr) startNext();
}

void FleetComputation::startNext() {
    if (!waiting_) return;
    auto request = std::make_shared<Request>(std::move(*waiting_));
    waiting_.reset();
    auto result = std::make_shared<FleetTable>();
    // The thread touches only its own copies; the result is handed over in
    // this object's thread once it has ended.
    thread_ = QThread::create(
        [request, result] { *result = evaluatefleet(request->fleet, request->pavements); });
    connect(thread_, &QThread::finished, this, [this, result] {
        thread_->deleteLater();
        thread_ = nullptr;
        if (waiting_) {
            startNext();
        } else {
            emit finished(result);
        }
    });
    thread_->start();
}

}  // namespace pavechart
