#pragma once

// The fleet table worked out on a thread of its own, so the window never waits.

#include <QObject>
#include <QThread>
#include <memory>
#include <optional>
#include <vector>

#include "fleet/fleettable.h"

namespace pavechart {

// One computation runs at a time. A request made while one runs waits and
// replaces any request waiting before it: only the newest fleet and
// pavements are worked out once the running one ends, and a result is
// delivered only when no newer request is waiting.
class FleetComputation : public QObject {
    Q_OBJECT
public:
    explicit FleetComputation(QObject* parent = nullptr);
    // Waits for a running computation: its thread must not outlive this.
    ~FleetComputation() override;

    void request(std::vector<FleetAircraft> fleet, std::vector<PavementRecord> pavements);

    bool busy() const { return thread_ != nullptr; }

signals:
    // In the thread of this object, in the order of the requests.
    void finished(const std::shared_ptr<const FleetTable>& table);

private:
    struct Request {
        std::vector<FleetAircraft> fleet;
        std::vector<PavementRecord> pavements;
    };
    void startNext();

    std::optional<Request> waiting_;
    QThread* thread_ = nullptr;
};

}  // namespace pavechart
