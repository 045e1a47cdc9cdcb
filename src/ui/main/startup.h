#pragma once
class MainWindow;

// The start-up sequence run by the main window's load handling: settings,
// decimal separator, catalogue, saved selections, pictures, window places
// and the first calculation.
void runStartUp(MainWindow &form);
