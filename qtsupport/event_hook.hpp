#pragma once

#include <QEvent>
#include <QObject>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace qelmora {

// Hands the given kinds of event of an object to a function before the object sees them; the
// function answers whether it took the event. The hook is a child of the object and goes with it.
class EventHook : public QObject {
public:
    EventHook(QObject* watched, std::vector<QEvent::Type> types, std::function<bool(QEvent&)> hook)
        : QObject(watched), types_(std::move(types)), hook_(std::move(hook)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        return std::find(types_.begin(), types_.end(), event->type()) != types_.end() && hook_(*event);
    }

private:
    std::vector<QEvent::Type> types_;
    std::function<bool(QEvent&)> hook_;
};

}  // namespace qelmora
