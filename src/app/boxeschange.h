#pragma once

#include <QUndoCommand>
#include <array>
#include <functional>

#include "aircraft/aircraftdata.h"

namespace pavechart {

// Everything the user can change in the input window's boxes: their 46 texts
// and whether the coordinate boxes of tires 2 to 20 are in use. Index 0 and 1
// of `inUse` are unused (tire 1 is always in use).
struct BoxesState {
    InputTexts texts;
    std::array<bool, kMaxTires + 1> inUse{};

    bool operator==(const BoxesState&) const = default;
};

// One step of the input window's undo history: the boxes before and after a
// change. Typing in one box is one step until the focus leaves that box; the
// coordinates that the tire-count check empties when Text6 is left belong to
// the step of the count typed there, so one Undo brings both back.
class BoxesChange : public QUndoCommand {
public:
    using Apply = std::function<void(const BoxesState&)>;

    // `box` is the box typed in; `session` counts the times the focus left a
    // box, so that only changes of one visit to a box merge. The change has
    // already been made: the first redo() does nothing.
    BoxesChange(int box, int session, BoxesState before, BoxesState after, Apply apply);

    void undo() override;
    void redo() override;
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    int box_;
    int session_;
    BoxesState before_;
    BoxesState after_;
    Apply apply_;
    bool done_ = true;
};

}  // namespace pavechart
