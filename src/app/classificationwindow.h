// The Classification Rating window: the aircraft's ACRs, worked out in the background.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "classification/acr.h"
#include "classification/pcrcheck.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QTableWidget;
class QTimer;

namespace pavechart {

class InputWindow;
class RatingsJob;

// The classification ratings of the input window's aircraft: flexible and
// rigid on subgrades A to D, at the maximum and the minimum weight and at a
// weight typed in its box, each with the reference thickness and derived
// single wheel in its tooltip; the main gear track (an edit of the
// aircraft); a published code and the aircraft's verdict against it. The
// ratings are worked out on another thread with their progress shown, and
// again whenever the aircraft, the weight or the code changes: the windows
// never wait for them, and a result that no longer fits the aircraft is
// dropped.
class ClassificationWindow : public QWidget {
    Q_OBJECT
public:
    explicit ClassificationWindow(InputWindow& input, QWidget* parent = nullptr);
    ~ClassificationWindow() override;

    QTableWidget* table() const { return table_; }
    QLineEdit* weightBox() const { return weight_; }
    QLineEdit* trackBox() const { return track_; }
    QLineEdit* pcrBox() const { return pcr_; }
    QLabel* verdict() const { return verdict_; }
    QLabel* status() const { return status_; }
    QProgressBar* progress() const { return progress_; }
    // True while ratings are being worked out.
    bool busy() const;

public slots:
    // Starts the ratings again for the aircraft as it is now (soon, once
    // the typing stops).
    void aircraftChanged();

signals:
    // The table and the verdict show the aircraft as it is.
    void ratingsShown();

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Outcome;
    void start();
    void showOutcome(const Outcome& outcome);
    void setProgress(int done, int total);

    QPointer<InputWindow> input_;
    QTableWidget* table_ = nullptr;
    QLineEdit* weight_ = nullptr;
    QLineEdit* track_ = nullptr;
    QLineEdit* pcr_ = nullptr;
    QLabel* verdict_ = nullptr;
    QLabel* status_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QTimer* debounce_ = nullptr;
    std::shared_ptr<RatingsJob> job_;
    std::vector<std::shared_ptr<RatingsJob>> stopping_;
    int generation_ = 0;
};

}  // namespace pavechart
