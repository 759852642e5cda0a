#pragma once
// What the application object needs before any window is made: the font names the windows
// ask for, mapped onto the free look-alikes the scripts install. No display name is set:
// X11 and Windows would append it to every window title, and the titles are the captions.
void configureApplication();
