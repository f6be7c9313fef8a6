#pragma once

// The fleet table worked out on a thread of its own, so the window never waits.

#include <QObject>
#include <QThread>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

#include "fleet/fleetclassification.h"
#include "fleet/fleettable.h"

namespace pavechart {

// One computation runs at a time. A request made while one runs waits and
// replaces any request waiting before it: the running one stops at its next
// classification rating, only the newest fleet and pavements are worked out
// next, and a result is delivered only when no newer request is waiting.
// Each table is delivered twice: first with its ratios and allowable
// weights, then with its classification cells filled in. The ratings are
// kept between computations, so an aircraft that does not change is not
// rated again.
class FleetComputation : public QObject {
    Q_OBJECT
public:
    explicit FleetComputation(QObject* parent = nullptr);
    // Waits for a running computation: its thread must not outlive this.
    ~FleetComputation() override;

    void request(std::vector<FleetAircraft> fleet, std::vector<PavementRecord> pavements);

    // A computation runs or waits to.
    bool busy() const { return thread_ != nullptr || waiting_.has_value(); }

signals:
    // In the thread of this object, in the order of the requests.
    void finished(const std::shared_ptr<const FleetTable>& table);
    // The same table with its classification cells, once they are computed.
    void classified(const std::shared_ptr<const FleetTable>& table);

private:
    struct Request {
        std::vector<FleetAircraft> fleet;
        std::vector<PavementRecord> pavements;
    };
    void startNext();
    void deliver(const std::shared_ptr<const FleetTable>& table, bool classified);

    std::optional<Request> waiting_;
    QThread* thread_ = nullptr;
    std::stop_source stop_;
    // Used by one computation's thread at a time.
    std::shared_ptr<FleetClassifier> classifier_ = std::make_shared<FleetClassifier>();
};

}  // namespace pavechart
