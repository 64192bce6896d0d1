// Where the object model's notices go: to every registered list and editor frame through the application
// state, synchronously, so a notice may live on the sender's stack. A listener installed in its place (a
// test, a program without windows) receives every notice instead.
#pragma once

#include <functional>

struct ObjectNotice;

using ObjectNoticeListener = std::function<void(ObjectNotice& notice)>;

// Installs the listener; an empty one restores the route to the application state.
void SetObjectNoticeListener(ObjectNoticeListener listener);
// Sends the notice and returns once every receiver has handled it.
void SendObjectNotice(ObjectNotice& notice);
