#pragma once
class MainWindow;

// Reads camera_data.dat of the working folder into the equipment tables and
// the two selection lists, showing progress on the splash window and one
// message per bad record. A missing or unreadable file is reported and the
// lists stay empty.
void loadCatalogue(MainWindow &form);
