#pragma once

// Where the running clock answers on the session bus.
#define HORVEL_DBUS_SERVICE "org.velmontdev.Horvel"
#define HORVEL_DBUS_PATH "/org/velmontdev/Horvel"
#define HORVEL_DBUS_INTERFACE "org.velmontdev.Horvel.Clock"
