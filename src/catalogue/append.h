#pragma once
// Adding one record line at the end of the catalogue.
#include "catalogue/file_failure.h"
#include "catalogue/file_system.h"

#include <QString>

#include <optional>

namespace catalogue {

// Appends `line` (a whole record line with its CR LF, see recordLine) to
// camera_data.dat in `folder`, in the encoding the file is written in. A file
// whose last line has no line end gets a CR LF first, so the record starts a
// line of its own. The catalogue is never created; a missing one fails with
// number 53, and text the file's encoding cannot hold is refused (number 75)
// before anything is written.
std::optional<FileFailure> appendRecordLine(FileSystem &files, const QString &folder, const QString &line);

} // namespace catalogue
