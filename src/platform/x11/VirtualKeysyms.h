#pragma once

#include <QtGlobal>

// The X keysym of a Windows virtual-key code, 0 where X has none (or the code is unknown).
quint32 VirtualKeyKeysym(int vk);
