#!/usr/bin/python3
"""A StatusNotifierItem tray as a test sees it, over the session bus of DBUS_SESSION_BUS_ADDRESS.

  sni_tray.py watcher             owns org.kde.StatusNotifierWatcher with a host registered, so
                                  that programs put their tray item on the bus; runs until killed
  sni_tray.py items               the registered items, one "service/path" a line
  sni_tray.py layout ITEM         the item's menu read with GetLayout, one entry a line, two
                                  blanks of indent per submenu level
  sni_tray.py click ITEM CAPTION  sends the menu entry of that caption the event "clicked"
  sni_tray.py activate ITEM       activates the item, as a host does for a left click on it

ITEM is a line of `items`. Captions are compared without blanks, so that a caption's spacing is
not what a test of the menu's wiring depends on. A layout line is the caption followed by marks:
[x] or [ ] for a check box, (x) or ( ) for a radio item, "disabled", "hidden", ">" for an entry
with a submenu; a separator is "----".
"""

import sys

from gi.repository import Gio, GLib

WATCHER_NAME = "org.kde.StatusNotifierWatcher"
WATCHER_PATH = "/StatusNotifierWatcher"
ITEM_INTERFACE = "org.kde.StatusNotifierItem"
MENU_INTERFACE = "com.canonical.dbusmenu"
CALL_TIMEOUT_MS = 10000

# Qt looks at the introspection for IsStatusNotifierHostRegistered before it uses the D-Bus tray.
WATCHER_XML = """
<node>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
    <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
    <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
    <signal name="StatusNotifierHostRegistered"/>
  </interface>
</node>
"""


def bus():
    return Gio.bus_get_sync(Gio.BusType.SESSION, None)


def run_watcher():
    connection = bus()
    items = []

    def on_call(conn, sender, path, interface, method, parameters, invocation):
        if method == "RegisterStatusNotifierItem":
            (service,) = parameters.unpack()
            # An item names either its bus name or only its path on the caller's connection.
            item = sender + service if service.startswith("/") else service + "/StatusNotifierItem"
            if item not in items:
                items.append(item)
                conn.emit_signal(None, WATCHER_PATH, WATCHER_NAME, "StatusNotifierItemRegistered",
                                 GLib.Variant("(s)", (item,)))
        invocation.return_value(None)

    def on_property(conn, sender, path, interface, name):
        if name == "RegisteredStatusNotifierItems":
            return GLib.Variant("as", items)
        if name == "IsStatusNotifierHostRegistered":
            return GLib.Variant("b", True)
        return GLib.Variant("i", 0)

    info = Gio.DBusNodeInfo.new_for_xml(WATCHER_XML).interfaces[0]
    connection.register_object(WATCHER_PATH, info, on_call, on_property, None)
    loop = GLib.MainLoop()
    Gio.bus_own_name_on_connection(connection, WATCHER_NAME, Gio.BusNameOwnerFlags.NONE, None,
                                   lambda *_: loop.quit())
    loop.run()
    sys.exit("lost the watcher's name")


def call(service, path, interface, method, arguments, reply_type=None):
    return bus().call_sync(service, path, interface, method, arguments,
                           GLib.VariantType(reply_type) if reply_type else None,
                           Gio.DBusCallFlags.NONE, CALL_TIMEOUT_MS, None)


def get_property(service, path, interface, name):
    reply = call(service, path, "org.freedesktop.DBus.Properties", "Get",
                 GLib.Variant("(ss)", (interface, name)), "(v)")
    return reply.unpack()[0]


def registered_items():
    return get_property(WATCHER_NAME, WATCHER_PATH, WATCHER_NAME, "RegisteredStatusNotifierItems")


def split_item(item):
    slash = item.find("/")
    return (item, "/StatusNotifierItem") if slash < 0 else (item[:slash], item[slash:])


def menu_of(item):
    service, path = split_item(item)
    menu = get_property(service, path, ITEM_INTERFACE, "Menu")
    if menu == "/NO_DBUSMENU":
        sys.exit(f"{item} offers no menu over D-Bus")
    return service, menu


def layout(item):
    service, menu = menu_of(item)
    reply = call(service, menu, MENU_INTERFACE, "GetLayout", GLib.Variant("(iias)", (0, -1, [])), "(u(ia{sv}av))")
    return reply.unpack()[1]


def entries(node, depth=0):
    """(depth, id, properties) of every entry below node, top to bottom."""
    for child in node[2]:
        yield depth, child[0], child[1]
        yield from entries(child, depth + 1)


def entry_line(properties):
    if properties.get("type") == "separator":
        return "----"
    marks = []
    toggle = properties.get("toggle-type", "")
    state = properties.get("toggle-state", 0) == 1
    if toggle == "checkmark":
        marks.append("[x]" if state else "[ ]")
    elif toggle == "radio":
        marks.append("(x)" if state else "( )")
    if not properties.get("enabled", True):
        marks.append("disabled")
    if not properties.get("visible", True):
        marks.append("hidden")
    if properties.get("children-display") == "submenu":
        marks.append(">")
    return " ".join([properties.get("label", "").replace("_", "")] + marks)


def print_layout(item):
    for depth, _, properties in entries(layout(item)):
        print("  " * depth + entry_line(properties))


def blankless(text):
    return "".join(text.split())


def click(item, caption):
    service, menu = menu_of(item)
    found = [entry_id for _, entry_id, properties in entries(layout(item))
             if blankless(properties.get("label", "")) == blankless(caption)]
    if len(found) != 1:
        sys.exit(f"{len(found)} menu entries are captioned {caption!r}")
    call(service, menu, MENU_INTERFACE, "Event",
         GLib.Variant("(isvu)", (found[0], "clicked", GLib.Variant("s", ""), 0)))


def activate(item):
    service, path = split_item(item)
    call(service, path, ITEM_INTERFACE, "Activate", GLib.Variant("(ii)", (0, 0)))


def main(arguments):
    command = arguments[0] if arguments else ""
    if command == "watcher" and len(arguments) == 1:
        run_watcher()
    elif command == "items" and len(arguments) == 1:
        for item in registered_items():
            print(item)
    elif command == "layout" and len(arguments) == 2:
        print_layout(arguments[1])
    elif command == "click" and len(arguments) == 3:
        click(arguments[1], arguments[2])
    elif command == "activate" and len(arguments) == 2:
        activate(arguments[1])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    try:
        main(sys.argv[1:])
    except GLib.Error as error:
        sys.exit(f"D-Bus: {error.message}")
