#include "app/main_window.hpp"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QElapsedTimer>
#include <QIcon>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <string>
#include <vector>

#include "app/about_box.hpp"
#include "app/autostart_registration.hpp"
#include "app/user_settings.hpp"
#include "app/calendar_window.hpp"
#include "qtsupport/design_look.hpp"
#include "qtsupport/qt_text.hpp"
#include "qtsupport/window_setup.hpp"
#include "reminders/ics_file.hpp"
#include "app/month_reminders_dialog.hpp"
#include "reminders/read_problem_text.hpp"
#include "app/reminder_editor.hpp"
#include "reminders/reminder_file.hpp"
#include "reminders/reminder_keys.hpp"
#include "shell/window_texts.hpp"

// The pictures live in a resource file linked into a static library, which must be initialised
// by hand, and outside any namespace.
static void InitialiseResources() { Q_INIT_RESOURCE(resources); }

namespace qelmora {
namespace {

constexpr QSize kClientSize{572, 412};
constexpr int kCalendarLeft = 10;
constexpr int kCalendarTop = 10;
constexpr int kReminderCheckInterval = 300;
constexpr int kHideDelay = 10;
constexpr int kTrayWatchInterval = 1000;
// How long the tray's message about an unreadable reminder file should stay, if the desktop lets
// the program choose: it is said only once.
constexpr int kTrayMessageMilliseconds = 30000;

// A path the user chose, taken as UTF-8 whatever the system's narrow code page.
std::filesystem::path FilePathOf(const QString& path) {
    const QByteArray utf8 = path.toUtf8();
    return std::u8string(reinterpret_cast<const char8_t*>(utf8.constData()), static_cast<std::size_t>(utf8.size()));
}

QAction* MenuItem(QMenu* menu, std::string_view caption, const char* picture = nullptr) {
    QAction* item = menu->addAction(Text(caption));
    if (picture != nullptr) item->setIcon(QIcon(QStringLiteral(":/icons/menu/%1.png").arg(QLatin1String(picture))));
    return item;
}

QIcon IconInSizes(const QString& name, std::initializer_list<int> sizes) {
    QIcon icon;
    for (int size : sizes) icon.addFile(QStringLiteral(":/icons/%1-%2.png").arg(name).arg(size));
    return icon;
}

}  // namespace

// The second press of a double-click on the tray icon reaches the menu that the first press
// opened, as a press outside the menu, which closes it. Such a press, on the icon within the
// double-click interval after the icon opened the menu, is let go: a double-click leaves the
// menu open.
class IconDoubleClickKeepsMenu : public QObject {
public:
    IconDoubleClickKeepsMenu(QMenu* menu, const QSystemTrayIcon* icon) : QObject(menu), icon_(icon) {
        menu->installEventFilter(this);
    }

    void MenuOpenedByIcon() { opened_.start(); }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick) return false;
        if (!opened_.isValid() || opened_.elapsed() > QApplication::doubleClickInterval()) return false;
        const auto* press = static_cast<const QMouseEvent*>(event);
        return icon_->geometry().contains(press->globalPosition().toPoint());
    }

private:
    const QSystemTrayIcon* icon_;
    QElapsedTimer opened_;
};

TForm1::TForm1(xDate& calendar, std::function<TForm2&()> aboutBox, Residency residency, ShellEnvironment environment)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowStaysOnTopHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      calendar_(calendar),
      aboutBox_(std::move(aboutBox)),
      residency_(residency),
      environment_(std::move(environment)) {
    EndProgram = [] { QApplication::quit(); };
    ShowMessage = [](const UserMessage& message) { ShowUserMessage(nullptr, message); };
    TrayAvailable = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };
    ShowTrayMessage = [this](const UserMessage& message) {
        const QString text = message.detail.isEmpty() ? message.text : message.text + QStringLiteral("\n\n") + message.detail;
        TrayIcon1->showMessage(message.caption, text, QSystemTrayIcon::Warning, kTrayMessageMilliseconds);
    };
    ChooseExportFile = [](const QString& proposedPath) {
        return QFileDialog::getSaveFileName(nullptr, Text(kExportRemindersCaption), proposedPath, Text(kExportFileFilter));
    };
    InitialiseResources();
    setWindowTitle(Text(kMainWindowCaption));
    setWindowIcon(IconInSizes(QStringLiteral("qelmora"), {16, 22, 24, 32, 48, 64, 128, 256}));
    setFixedSize(kClientSize);
    FillDesignedBackground(*this, look::clActiveBorder);
    CentreOnScreen(*this);

    // Below the client area, so never seen: the periodic reminder check writes today's keys into
    // its caption.
    Button3 = new QPushButton(this);
    Button3->setGeometry(320, 424, 169, 25);
    Button3->setFocusPolicy(Qt::NoFocus);  // the keyboard belongs to the calendar
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });

    BuildMenu();
    BuildTimers();
    editor_ = std::make_unique<TForm4>(reminders::ReminderStore(environment_.reminderFile));
    editor_->PauseReminderCheck = [this] { Timer1->stop(); };
    editor_->ResumeReminderCheck = [this] { Timer1->start(); };
    Form4 = editor_.get();

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { PopupMenu1->popup(mapToGlobal(position)); });

    TrayIcon1 = new QSystemTrayIcon(IconInSizes(QStringLiteral("tray"), {16, 22, 24, 32, 48}), this);
    TrayIcon1->setToolTip(QStringLiteral("Qelmora"));
    connect(TrayIcon1, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) { TrayIconActivated(reason); });
    iconDoubleClick_ = new IconDoubleClickKeepsMenu(PopupMenu1, TrayIcon1);
    if (residency_ == Residency::Tray) {
        TrayIcon1->show();
    } else {
        TrayWatch->start();
    }
}

TForm1::~TForm1() = default;

void TForm1::BuildMenu() {
    PopupMenu1 = new QMenu(this);
    N6 = MenuItem(PopupMenu1, kCancelAutoStartCaption, "autostart-enabled");
    N5 = PopupMenu1->addSeparator();
    N1 = MenuItem(PopupMenu1, kShowCalendarCaption, "show-window");
    N4 = PopupMenu1->addSeparator();
    N2 = MenuItem(PopupMenu1, kMonthRemindersCaption, "reminders");
    N10 = MenuItem(PopupMenu1, kExportRemindersCaption);
    N7 = PopupMenu1->addSeparator();
    N11 = MenuItem(PopupMenu1, kTraditionalFestivalsCaption);
    N11->setCheckable(true);
    N11->setChecked(environment_.settingsFile.empty() || ReadTraditionalFestivalsSetting(environment_.settingsFile));
    calendar_.SetTraditionalFestivals(N11->isChecked());
    N9 = MenuItem(PopupMenu1, kAboutMenuCaption, "about");
    N8 = PopupMenu1->addSeparator();
    N3 = MenuItem(PopupMenu1, kExitCaption, "exit");
    connect(N6, &QAction::triggered, this, [this] { N6Click(); });
    connect(N1, &QAction::triggered, this, [this] { N1Click(); });
    connect(N2, &QAction::triggered, this, [this] { N2Click(); });
    connect(N10, &QAction::triggered, this, [this] { N10Click(); });
    connect(N9, &QAction::triggered, this, [this] { N9Click(); });
    connect(N11, &QAction::triggered, this, [this] { N11Click(); });
    connect(N3, &QAction::triggered, this, [this] { N3Click(); });
}

void TForm1::BuildTimers() {
    Timer1 = new QTimer(this);
    Timer1->setInterval(kReminderCheckInterval);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer2 = new QTimer(this);
    Timer2->setInterval(kReminderCheckInterval);
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });
    Timer3 = new QTimer(this);
    Timer3->setInterval(kHideDelay);
    connect(Timer3, &QTimer::timeout, this, [this] { Timer3Timer(); });
    TrayWatch = new QTimer(this);
    TrayWatch->setInterval(kTrayWatchInterval);
    connect(TrayWatch, &QTimer::timeout, this, [this] { TrayWatchTimer(); });
}

void TForm1::TrayWatchTimer() {
    if (TrayAvailable && TrayAvailable()) TrayArrived();
}

void TForm1::TrayArrived() {
    TrayWatch->stop();
    if (residency_ == Residency::Tray) return;
    residency_ = Residency::Tray;
    TrayIcon1->show();
    // Before the first show the start-up hides the window itself.
    if (StartupDone == 1 && isVisible()) hide();
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormShow();
}

void TForm1::FormShow() {
    if (StartupDone == 1) return;
    StartupDone = 1;
    // On the very first start this tells the user, and the start-up waits for the message.
    RegisterAutoStart(kAutoStartEntryName, environment_.executablePath, ShowMessage, residency_ == Residency::Tray);
    ShowAutoStartState(AutoStartInForce(kAutoStartEntryName, environment_.executablePath));
    calendar_.ReadReminders = [this] { return Form4->Store().ListRemindersOrNone(); };
    calendar_.BuildCalendarWindow(this, kCalendarTop, kCalendarLeft);
    // Escape in the calendar does what the close box does: it hides the window, or minimises it
    // when no tray holds the program.
    calendar_.RequestHide = [this] { close(); };
    calendar_.PauseReminderCheck = [this] { Timer1->stop(); };
    calendar_.OpenReminderEditor = [this](const std::string& solarKey, const std::string& lunarKey) {
        OpenEditorFromCalendar(solarKey, lunarKey);
    };
    Timer1->start();
    Timer2->start();
    // Without a tray the hidden window could not be reached again: it stays shown.
    if (residency_ == Residency::Tray) Timer3->start();
}

void TForm1::Timer1Timer() { Button3Click(); }

void TForm1::Timer2Timer() {
    // The periodic check may have opened the editor already: the start-up check then waits for
    // it to close and runs on a later tick, so the editor is never shown twice at once.
    if (Form4->isVisible()) return;
    Timer2->stop();
    tixing();
}

void TForm1::Timer3Timer() {
    Timer3->stop();
    hide();
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (ExitRequested == 1) {
        event->accept();
        if (EndProgram) EndProgram();
        return;
    }
    event->ignore();
    if (residency_ == Residency::Window) {
        showMinimized();
        return;
    }
    ExitRequested = 1;
    hide();
}

void TForm1::TrayIconActivated(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
    case QSystemTrayIcon::Trigger:
    case QSystemTrayIcon::MiddleClick:
    case QSystemTrayIcon::Context:
    case QSystemTrayIcon::DoubleClick:
        // An open menu stays as it is, rather than being opened again.
        if (PopupMenu1->isVisible()) break;
        PopupMenu1->popup(QCursor::pos());
        iconDoubleClick_->MenuOpenedByIcon();
        break;
    case QSystemTrayIcon::Unknown:
        break;
    }
}

void TForm1::N1Click() {
    ExitRequested = 0;
    showNormal();
    raise();
    activateWindow();
}

void TForm1::N3Click() {
    ExitRequested = 1;
    close();
}

void TForm1::N6Click() {
    const std::string caption = ToggleAutoStart(N6->text().toStdString(), kAutoStartEntryName,
                                                environment_.executablePath, ShowMessage);
    ShowAutoStartState(caption == kCancelAutoStartCaption);
}

// The item offers the change: cancelling while the entry is in force, restoring while it is not.
void TForm1::ShowAutoStartState(bool inForce) {
    N6->setText(Text(inForce ? kCancelAutoStartCaption : kRestoreAutoStartCaption));
    N6->setIcon(QIcon(inForce ? QStringLiteral(":/icons/menu/autostart-enabled.png")
                              : QStringLiteral(":/icons/menu/autostart-disabled.png")));
}

void TForm1::N9Click() { aboutBox_().exec(); }

void TForm1::N11Click() {
    const bool on = N11->isChecked();
    calendar_.SetTraditionalFestivals(on);
    if (environment_.settingsFile.empty()) return;
    if (!WriteTraditionalFestivalsSetting(environment_.settingsFile, on)) {
        ShowMessage({QMessageBox::Warning, Text(kSettingsCaption), Text(kSettingsNotSaved),
                     QString::fromStdString(environment_.settingsFile.string())});
    }
}

void TForm1::OpenEditorFromCalendar(const std::string& solarKey, const std::string& lunarKey) {
    if (Form4->isVisible()) return;
    Form4->SetDateKeys({solarKey, lunarKey});
    Form4->FromCalendar = 1;
    Form4->exec();
    calendar_.RefreshReminderMarks();
}


void TForm1::N2Click() {
    const LocalDateTime now = environment_.clock();
    const bool shown = calendar_.Shown().year != 0;
    MonthRemindersDialog list(shown ? calendar_.Shown().year : now.year, shown ? calendar_.Shown().month : now.month,
                              [this] { return Form4->Store().ListRemindersOrNone(); });
    list.OpenEditorOn = [this](const reminders::CalendarDate& date) {
        Timer1->stop();
        const reminders::DateReminderKeys keys = reminders::ReminderKeysOf(date.year, date.month, date.day);
        OpenEditorFromCalendar(keys.solar, keys.lunar);
    };
    list.exec();
}

void TForm1::N10Click() {
    const QString proposed = QDir::home().filePath(Text(reminders::kIcsFileName));
    const QString path = ChooseExportFile ? ChooseExportFile(proposed) : QString();
    if (path.isEmpty()) return;
    const LocalDateTime now = environment_.clock();
    const QDateTime utc = QDateTime::currentDateTimeUtc();
    const reminders::UtcTimestamp made{utc.date().year(), utc.date().month(), utc.date().day(),
                                       utc.time().hour(),  utc.time().minute(), utc.time().second()};
    std::size_t events = 0;
    try {
        events = reminders::ExportIcsFile(Form4->Store(), now.year, reminders::kDefaultExportYears, made,
                                          FilePathOf(path));
    } catch (const reminders::ReminderStoreError& error) {
        ShowMessage({QMessageBox::Critical, QStringLiteral("Qelmora"), QString::fromStdString(error.what()),
                     QString::fromStdString(error.Reason())});
        return;
    }
    ShowMessage({QMessageBox::Information, QStringLiteral("Qelmora"),
                 Text(kExportDoneMessage) + QDir::toNativeSeparators(path),
                 Text(kExportedEvents).arg(events).arg(now.year).arg(now.year + reminders::kDefaultExportYears - 1)});
}

void TForm1::Button3Click() {
    RunCheck(reminders::CheckKind::Periodic);
    // A change of the file by another program shows in the marks at the next check; an unchanged
    // file costs no redraw.
    const std::uint64_t revision = Form4->Store().Revision();
    if (revision == marksRevision_) return;
    marksRevision_ = revision;
    calendar_.RefreshReminderMarks();
}

void TForm1::tixing() {
    ReportUnreadableStore();
    RunCheck(reminders::CheckKind::StartUp);
    calendar_.RefreshReminderMarks();
}

void TForm1::ReportUnreadableStore() {
    const reminders::ReminderStore& store = Form4->Store();
    const reminders::ReadProblemText problem =
        reminders::DescribeReadProblems(reminders::DisplayPath(store.FilePath()), store.CheckReadable());
    if (problem.text.empty()) return;
    const UserMessage message{QMessageBox::Warning, Text(kReminderFileCaption), Text(problem.text), Text(problem.detail)};
    if (residency_ == Residency::Tray && TrayIcon1->supportsMessages()) {
        ShowTrayMessage(message);
    } else {
        ShowMessage(message);
    }
}

void TForm1::RunCheck(reminders::CheckKind check) {
    const LocalDateTime now = environment_.clock();
    // No lunar key outside the calendar's years: there solar reminders still come up.
    const reminders::DateReminderKeys today = reminders::ReminderKeysOf(now.year, now.month, now.day);
    Button3->setText(QString::fromStdString(today.solar + today.lunar));
    // Both values are read before any editor opens, so what the user does in the first editor
    // does not change what this check shows next.
    const reminders::ReminderStore& store = Form4->Store();
    const std::string solar = store.ReadReminder(today.solar);
    const std::string lunar = store.ReadReminder(today.lunar);
    const std::vector<reminders::ShownReminder> due =
        reminders::RemindersToShow(check, solar, lunar, {now.hour, now.minute, now.second});
    const reminders::DueSecond second{now.year, now.month, now.day, {now.hour, now.minute, now.second}};
    for (const reminders::ShownReminder& reminder : due) {
        if (Form4->isVisible()) return;
        if (check == reminders::CheckKind::Periodic && !dueOccurrences_.FirstTime(second, reminder.kind)) continue;
        Form4->SetDateKeys(today);
        Form4->ShowReminder(reminder);
        ShowDueReminder();
    }
}

bool TForm1::ShowDueReminder() {
    if (Form4->isVisible()) return false;
    Timer1->stop();
    Form4->FromCalendar = 0;
    Form4->exec();
    return true;
}

void TForm1::EndSession() {
    ExitRequested = 1;
    close();
}

}  // namespace qelmora
