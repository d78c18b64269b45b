#!/usr/bin/python3
"""A notification service that is slow on purpose, on the session bus of DBUS_SESSION_BUS_ADDRESS.

  fake_notification_service.py never LOG        owns the service's name and answers no call
  fake_notification_service.py late MS LOG      answers GetCapabilities at once and Notify after
                                                MS milliseconds, with the id 42

Each call is written to LOG as a line: the method's name, and for CloseNotification the id.
"""

import sys

from gi.repository import Gio, GLib

NAME = "org.freedesktop.Notifications"
PATH = "/org/freedesktop/Notifications"
XML = """
<node>
  <interface name="org.freedesktop.Notifications">
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="out"/>
    </method>
    <method name="CloseNotification"><arg type="u" direction="in"/></method>
    <method name="GetServerInformation">
      <arg type="s" direction="out"/><arg type="s" direction="out"/><arg type="s" direction="out"/>
      <arg type="s" direction="out"/>
    </method>
    <signal name="NotificationClosed"><arg type="u"/><arg type="u"/></signal>
    <signal name="ActionInvoked"><arg type="u"/><arg type="s"/></signal>
  </interface>
</node>
"""
LATE_ID = 42


def main(arguments):
    if arguments[:1] == ["never"] and len(arguments) == 2:
        delay_ms, log_path = None, arguments[1]
    elif arguments[:1] == ["late"] and len(arguments) == 3:
        delay_ms, log_path = int(arguments[1]), arguments[2]
    else:
        sys.exit(__doc__)
    log = open(log_path, "a", encoding="utf-8", buffering=1)
    kept = []  # the calls never answered stay alive here

    def on_call(connection, sender, path, interface, method, parameters, invocation):
        if method == "CloseNotification":
            (closed_id,) = parameters.unpack()
            log.write(f"CloseNotification {closed_id}\n")
            invocation.return_value(None)
            connection.emit_signal(None, PATH, NAME, "NotificationClosed", GLib.Variant("(uu)", (closed_id, 3)))
            return
        log.write(method + "\n")
        if delay_ms is None:
            kept.append(invocation)
        elif method == "GetCapabilities":
            invocation.return_value(GLib.Variant("(as)", (["actions", "body"],)))
        elif method == "Notify":
            GLib.timeout_add(delay_ms, lambda: invocation.return_value(GLib.Variant("(u)", (LATE_ID,))) or False)
        else:
            invocation.return_value(GLib.Variant("(ssss)", ("fake", "test", "1", "1.2")))

    connection = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    info = Gio.DBusNodeInfo.new_for_xml(XML).interfaces[0]
    connection.register_object(PATH, info, on_call, None, None)
    loop = GLib.MainLoop()
    Gio.bus_own_name_on_connection(connection, NAME, Gio.BusNameOwnerFlags.NONE, None, lambda *_: loop.quit())
    loop.run()
    sys.exit("lost the service's name")


if __name__ == "__main__":
    main(sys.argv[1:])
