#include "presenter/startup_presenter.hpp"

#include <string>

#include "shell/window_texts.hpp"

namespace qelmora::presenter {
namespace {

UserMessage Plain(std::string_view caption, std::string_view text) {
    return {Tone::Plain, std::string(caption), std::string(text), {}};
}

}  // namespace

StartupDecision StartupPresenter::Start(const StartupFacts& facts) {
    if (facts.markUnavailable) {
        // Where the platform counts an unmarked copy as the only one, it runs on and says so;
        // elsewhere the copy ends, as the failed creation of its mark has always ended it.
        if (!facts.firstInstance) {
            view_.Tell(Plain(kMutexFailedCaption, kMutexFailedMessage));
            return {};
        }
        view_.Tell(Plain(kProgramCaption, kNoRunningMarkMessage));
    } else if (!facts.firstInstance) {
        // The message points at the tray icon only where there is a tray to look at.
        view_.Tell(Plain(kProgramCaption,
                         facts.trayAvailable ? kAlreadyRunningMessage : kAlreadyRunningWithoutTrayMessage));
        return {};
    }
    return {true, facts.trayAvailable ? Residency::Tray : Residency::Window};
}

}  // namespace qelmora::presenter
