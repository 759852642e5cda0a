#pragma once
// Returns after ms milliseconds, processing events all the while (a nested event loop ended
// by a timer: the windows stay live and no core is spun).
void WaitWithMessages(int ms);
