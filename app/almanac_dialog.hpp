#pragma once

#include <QDialog>

#include <array>

#include "calendarview/almanac_window_layout.hpp"
#include "presenter/almanac_presenter.hpp"
#include "presenter/almanac_view.hpp"

class QLabel;

namespace qelmora {

// The almanac window (黄历) of the Qt program: labels laid out from the almanac's layout table,
// showing what its presenter hands them; Escape and the close box close it. It stays open beside
// the calendar, which opens it again on another day in place.
class AlmanacDialog : public QDialog, private AlmanacView {
public:
    explicit AlmanacDialog(QWidget* parent);

    [[nodiscard]] AlmanacPresenter& Presenter() { return presenter_; }

    // In the layout table's order (layout::AlmanacLabels).
    std::array<QLabel*, layout::kAlmanacLabelCount> Labels{};

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // AlmanacView
    void ShowAlmanac(const AlmanacDetail& detail) override;
    void CloseAlmanac() override;

    AlmanacPresenter presenter_{*this};
};

}  // namespace qelmora
