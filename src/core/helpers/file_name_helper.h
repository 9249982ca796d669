#pragma once

#include <QString>

namespace velto {

// File names that come from the server (a report's name, an installer's name) before they
// name a file on this computer.
class FileNameHelper
{
public:
    // The name with every control and format character (Unicode Cc, Cf; an unpaired
    // surrogate too) and every character a file name cannot hold (< > : " / \ | ? *)
    // dropped, leading blanks and trailing blanks and dots removed. Nothing it answers
    // names another folder (no separator, no "." or "..", no drive, no leading ":") or a
    // Windows device (CON, PRN, AUX, NUL, COM0-9, LPT0-9, with any extension), and
    // cleaning its answer again changes nothing. Empty when nothing usable remains.
    static QString clean(const QString &name);
};

} // namespace velto
