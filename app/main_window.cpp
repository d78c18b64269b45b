#include "app/main_window.hpp"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <QElapsedTimer>
#include <QIcon>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <array>
#include <string>
#include <vector>

#include "app/about_box.hpp"
#include "app/export_layers_dialog.hpp"
#include "app/calendar_window.hpp"
#include "calendarview/window_layout.hpp"
#include "app/day_number_icon.hpp"
#include "qtsupport/design_look.hpp"
#include "qtsupport/event_hook.hpp"
#include "qtsupport/icon_from_files.hpp"
#include "qtsupport/qt_text.hpp"
#include "qtsupport/window_setup.hpp"
#include "app/month_reminders_dialog.hpp"
#include "app/reminder_editor.hpp"
#include "presenter/program_ending.hpp"
#include "shell/window_texts.hpp"

// The pictures live in a resource file linked into a static library, which must be initialised
// by hand, and outside any namespace.
static void InitialiseResources() { Q_INIT_RESOURCE(resources); }

namespace qelmora {
namespace {

// How long the tray's message about an unreadable reminder file should stay, if the desktop lets
// the program choose: it is said only once.
constexpr int kTrayMessageMilliseconds = 30000;

QIcon MenuPictureIcon(presenter::MenuPicture picture) {
    // The pictures' files in the order of MenuPicture, whose first, None, has none.
    static constexpr std::array<const char*, 7> kNames{
        nullptr, "autostart-enabled", "autostart-disabled", "show-window", "reminders", "about", "exit"};
    static_assert(static_cast<std::size_t>(presenter::MenuPicture::Exit) + 1 == kNames.size());
    const char* name = kNames[static_cast<std::size_t>(picture)];
    if (name == nullptr) return {};
    const QString path = QStringLiteral(":/icons/menu/%1").arg(QLatin1String(name));
    return IconFromFiles({{16, path + QStringLiteral(".png")}, {32, path + QStringLiteral("@2x.png")}});
}

QIcon IconInSizes(const QString& name, std::initializer_list<int> sizes) {
    return IconFromSizedFiles(QStringLiteral(":/icons/%1-").arg(name) + QStringLiteral("%1.png"), sizes);
}

}  // namespace

TForm1::TForm1(xDate& calendar, std::function<TForm2&()> aboutBox)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowStaysOnTopHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      calendar_(calendar),
      aboutBox_(std::move(aboutBox)) {
    ShowMessage = [](const UserMessage& message) { ShowUserMessage(nullptr, message); };
    InitialiseResources();
    setWindowTitle(Text(kMainWindowCaption));
    // The sizes a window manager draws a window's icon at (title bar, task bar, switcher), all of
    // which X takes at once; larger views use the installed theme's icons of the desktop entry.
    setWindowIcon(IconInSizes(QStringLiteral("qelmora"), {16, 22, 24, 32, 48, 64}));
    setFixedSize(look::Place(layout::kMainWindowClient).size());
    FillDesignedBackground(*this, look::Colour(layout::kActiveBorder));
    CentreOnScreen(*this);

    // Below the client area, so never seen: the periodic reminder check writes today's keys into
    // its caption.
    Button3 = new QPushButton(this);
    Button3->setGeometry(look::Place(layout::kHiddenKeysButton));
    Button3->setFocusPolicy(Qt::NoFocus);  // the keyboard belongs to the calendar

    for (const presenter::ProgramTimer which : presenter::kProgramTimers) {
        auto* timer = timers_[which] = new QTimer(this);
        timer->setInterval(presenter::IntervalOf(which));
        connect(timer, &QTimer::timeout, this, [this, which] { presenter_->TimerFired(which); });
    }

    PopupMenu1 = new QMenu(this);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { PopupMenu1->popup(mapToGlobal(position)); });
    programTrayIcon_ = IconInSizes(QStringLiteral("tray"), {16, 22, 24, 32, 48});
    TrayIcon1 = new QSystemTrayIcon(programTrayIcon_, this);
    TrayIcon1->setToolTip(QStringLiteral("Qelmora"));
    // Given to the icon, the menu is also the item's menu on a StatusNotifierItem tray: Qt exports
    // it over D-Bus (com.canonical.dbusmenu) and the host draws it and sends its clicks back.
    TrayIcon1->setContextMenu(PopupMenu1);
    connect(TrayIcon1, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) { TrayIconActivated(reason); });
    // The second press of a double-click on the tray icon reaches the menu that the first press
    // opened, as a press outside the menu, which closes it. Such a press, on the icon within the
    // double-click interval after the icon opened the menu, is let go: a double-click leaves the
    // menu open.
    new EventHook(PopupMenu1, {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick}, [this](QEvent& event) {
        if (!menuOpenedByIcon_.isValid() || menuOpenedByIcon_.elapsed() > QApplication::doubleClickInterval()) return false;
        return TrayIcon1->geometry().contains(static_cast<const QMouseEvent&>(event).globalPosition().toPoint());
    });

    editor_ = std::make_unique<TForm4>(nullptr, TForm4::Build::OnFirstUse);
}

presenter::ProgramViews TForm1::Views() { return presenter::ViewsOf(*this, *editor_); }

void TForm1::Attach(std::unique_ptr<presenter::ProgramPresenter> presenter) {
    presenter_ = std::move(presenter);
    editor_->Attach(presenter_->Editor());
    presenter_->Attach();
}

TForm1::~TForm1() = default;

TForm4& TForm1::Form4() { return editor_->Built(); }

void TForm1::StartTimer(presenter::ProgramTimer timer) { Timer(timer)->start(); }

void TForm1::StopTimer(presenter::ProgramTimer timer) { Timer(timer)->stop(); }

void TForm1::BuildMenu(const std::vector<presenter::MenuItem>& items) {
    PopupMenu1->clear();
    actions_.clear();
    // Items that name a submenu go into it, made at the first of them; a group of exclusive items
    // shows as radio items.
    std::map<std::string, QMenu*> submenus;
    for (const presenter::MenuItem& item : items) {
        if (item.IsSeparator()) {
            PopupMenu1->addSeparator();
            continue;
        }
        QMenu* holder = PopupMenu1;
        if (!item.submenu.empty()) {
            QMenu*& submenu = submenus[item.submenu];
            if (submenu == nullptr) submenu = PopupMenu1->addMenu(Text(item.submenu));
            holder = submenu;
        }
        QAction* action = holder->addAction(Text(item.caption));
        if (item.exclusive) {
            auto* group = holder->findChild<QActionGroup*>();
            if (group == nullptr) group = new QActionGroup(holder);
            group->addAction(action);
        }
        actions_[item.command] = action;
        connect(action, &QAction::triggered, this, [this, command = item.command] { presenter_->MenuChosen(command); });
        UpdateMenuItem(item);
    }
}

void TForm1::UpdateMenuItem(const presenter::MenuItem& item) {
    QAction* action = actions_.at(item.command);
    action->setText(Text(item.caption));
    action->setIcon(MenuPictureIcon(item.picture));
    action->setCheckable(item.checkable);
    action->setChecked(item.checked);
    action->setVisible(item.visible);
    action->setEnabled(item.enabled);
}

void TForm1::ShowTrayIcon() { TrayIcon1->show(); }

void TForm1::SetTrayTip(const std::string& tip) { TrayIcon1->setToolTip(Text(tip)); }

void TForm1::ShowTrayPicture(const presenter::TrayPicture& picture) {
    // Drawn for this screen's scale, so that the number sits on the tray's own pixels.
    const qreal ratio = devicePixelRatioF();
    if (picture.day != 0) {
        TrayIcon1->setIcon(DayNumberIcon(picture.day, ratio, picture.missedMark));
    } else {
        TrayIcon1->setIcon(picture.missedMark ? WithMissedMark(programTrayIcon_, ratio) : programTrayIcon_);
    }
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    presenter_->FormShow();
}

void TForm1::BuildCalendar() { calendar_.BuildCalendarWindow(this, layout::kCalendarOnMainWindow.top, layout::kCalendarOnMainWindow.left); }

void TForm1::closeEvent(QCloseEvent* event) {
    if (presenter_->CloseRequested() == presenter::ProgramPresenter::CloseAnswer::Allow) {
        event->accept();
        EndProgram();
        return;
    }
    event->ignore();
}

// Leaves the main loop and any modal loop running inside it, also before the main loop runs
// (QApplication::quit() would do nothing then).
void TForm1::EndProgram() { QCoreApplication::exit(presenter::ProgramEnding::kExitStatus); }

void TForm1::TrayIconActivated(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
    case QSystemTrayIcon::Trigger:
    case QSystemTrayIcon::MiddleClick:
    case QSystemTrayIcon::Context:
    case QSystemTrayIcon::DoubleClick:
        // An open menu stays as it is, rather than being opened again. On an X11 tray Qt has
        // opened the icon's menu itself for a right press just before it reports it.
        if (PopupMenu1->isVisible()) {
            if (reason == QSystemTrayIcon::Context) menuOpenedByIcon_.start();
            break;
        }
        // A Wayland client cannot place a menu at the pointer: without a window of the program
        // on screen it would be mapped as a window of its own. The tray host draws the menu
        // it reads over D-Bus instead.
        if (RunsOnWayland()) break;
        PopupMenu1->popup(QCursor::pos());
        menuOpenedByIcon_.start();
        break;
    case QSystemTrayIcon::Unknown:
        break;
    }
}

// Every showing gives the keyboard to the calendar, as the first one does; a modal dialog open
// over the window keeps it instead.
void TForm1::ShowMainWindow() {
    showNormal();
    raise();
    activateWindow();
    if (QApplication::activeModalWidget() == nullptr) calendar_.FocusCalendar();
}

void TForm1::SetHiddenButtonCaption(const std::string& caption) { Button3->setText(Text(caption)); }

void TForm1::Tell(const presenter::UserMessage& message) {
    if (ShowMessage) ShowMessage(ToQtMessage(message));
}

bool TForm1::TellAtTray(const presenter::UserMessage& message) {
    if (!TrayIcon1->isVisible() || !TrayIcon1->supportsMessages()) return false;
    const UserMessage shown = ToQtMessage(message);
    const QString text = shown.detail.isEmpty() ? shown.text : shown.text + QStringLiteral("\n\n") + shown.detail;
    TrayIcon1->showMessage(shown.caption, text, QSystemTrayIcon::Warning, kTrayMessageMilliseconds);
    return true;
}

void TForm1::RunAboutBox() { aboutBox_().exec(); }

void TForm1::RunMonthList(presenter::MonthList& list) {
    MonthRemindersDialog dialog(list);
    dialog.exec();
}

std::optional<std::string> TForm1::ChooseExportFile(const std::string& proposedPath) {
    QFileDialog dialog(nullptr, Text(kExportDialogCaption), Text(proposedPath), Text(kExportFileFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.resize(dialog.sizeHint());
    FloatAtItsSizeOnWayland(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().front()).toStdString();
}

std::optional<CalendarLayers> TForm1::ChooseExportLayers(const CalendarLayers& proposed) {
    ExportLayersDialog dialog(this, proposed);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Chosen();
}

// The work runs in Qt's thread pool; the watcher, a child of this window, hands its end back on the
// window's thread, and goes with the window, so a late end reaches nothing.
void TForm1::RunInBackground(std::function<void()> work, std::function<void()> done) {
    auto* watcher = new QFutureWatcher<void>(this);
    connect(watcher, &QFutureWatcher<void>::finished, this, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        done();
    });
    watcher->setFuture(QtConcurrent::run(std::move(work)));
}

}  // namespace qelmora
