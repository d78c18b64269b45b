#pragma once

#include <functional>

#include "presenter/program_presenter.hpp"

// How the program ends on a request from outside: the system's (on Linux SIGTERM, SIGINT and
// SIGHUP; the desktop session's end) whenever it arrives. Before the program's windows exist (the
// message that another copy runs, the message that its mark cannot be kept) nothing needs closing;
// once they do, the program ends as with 关闭退出程序 (the checks stop, an open editor closes
// without saving, the main window closes). Either way every modal window's loop is left at once
// and the program ends with status 0, whatever is open and however often the request comes.
namespace qelmora::presenter {

class ProgramEnding {
public:
    // Leaves every event loop that runs now (the modal windows' included) and makes any loop
    // started from then on return at once; the front-end's toolkit does it.
    explicit ProgramEnding(std::function<void()> leaveEveryLoop);

    // The program's presenter, once its windows exist; none again before they go.
    void Attach(ProgramPresenter* program) { program_ = program; }

    void Request();

    // Whether the program is ending, by a request or by its own 关闭退出程序: the front-end then
    // does not enter its main loop, or leaves it.
    [[nodiscard]] bool Requested() const { return requested_ || (program_ != nullptr && program_->Ending()); }

    // The status the program ends with on every one of these paths.
    static constexpr int kExitStatus = 0;

private:
    std::function<void()> leaveEveryLoop_;
    ProgramPresenter* program_ = nullptr;
    bool requested_ = false;
};

}  // namespace qelmora::presenter
