/*
 * Puts the machine-wide entry ahead of the per-user rules: each operation asks about it first and
 * passes on to those rules when it does not settle the matter.
 */
#include "shell/machine_autostart.hpp"

#include "platform/autostart.hpp"
#include "shell/window_texts.hpp"

namespace qelmora {
namespace {

constexpr std::string_view kCaption = "自动启动注册";

void TellMachineEntry(const TellShellMessage& tell) {
    if (tell) tell({MessageTone::Information, std::string(kCaption), std::string(kMachineEntryMessage), {}});
}

bool MachineEntryStartsThis(const ProgramAutoStart& program) {
    return platform::MachineAutoStartEntryStarts(kAutoStartEntryName, program.executablePath);
}

}  // namespace

void RegisterProgramAutoStart(const ProgramAutoStart& program, const TellShellMessage& tell) {
    if (MachineEntryStartsThis(program)) {
        // The notice is marked as shown only after the telling. If the mark cannot be kept, the
        // message comes again at the next start.
        if (!program.choices.IsOn(kMachineEntryNoticeChoice)) {
            TellMachineEntry(tell);
            (void)program.choices.SetOn(kMachineEntryNoticeChoice, true);
        }
        return;
    }
    RegisterAutoStart(kAutoStartEntryName, program.executablePath, tell, program.trayPresent);
}

std::string ToggleProgramAutoStart(std::string_view caption, const ProgramAutoStart& program,
                                   const TellShellMessage& tell) {
    // Only the cancelling caption is held back; with the restoring one the call goes on to the
    // per-user rules even if the machine-wide value exists.
    if (caption.starts_with(kCancelAutoStartCaption) && MachineEntryStartsThis(program)) {
        // Only an administrator can cancel the old machine-wide value: say how, change nothing.
        TellMachineEntry(tell);
        return std::string(caption);
    }
    return ToggleAutoStart(caption, kAutoStartEntryName, program.executablePath, tell);
}

bool ProgramAutoStartInForce(const ProgramAutoStart& program) {
    // Either entry is enough, and the per-user one is not queried when the first matches.
    return MachineEntryStartsThis(program) || AutoStartInForce(kAutoStartEntryName, program.executablePath);
}

}  // namespace qelmora
