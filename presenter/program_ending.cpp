#include "presenter/program_ending.hpp"

#include <utility>

namespace qelmora::presenter {

ProgramEnding::ProgramEnding(std::function<void()> leaveEveryLoop) : leaveEveryLoop_(std::move(leaveEveryLoop)) {}

void ProgramEnding::Request() {
    requested_ = true;
    if (program_ != nullptr) program_->EndSession();
    // Also when the program was ending already: a loop the end did not reach (a message box
    // opened before the main loop ran) is left as well.
    if (leaveEveryLoop_) leaveEveryLoop_();
}

}  // namespace qelmora::presenter
