#include "platform/qt/qt_number_grouping.h"

#include <QLocale>

#include "platform/qt/qt_text.h"

std::string QtNumberGrouping::GroupSeparator() const {
    const QString separator = QLocale::system().groupSeparator();
    const std::string bytes = FromQString(separator);
    // Some locales group with a narrow no-break space, which the program's texts cannot
    // hold: the ordinary no-break space looks the same in a label.
    if (separator.isEmpty() || (bytes.find('?') != std::string::npos && !separator.contains(QLatin1Char('?'))))
        return "\xA0";
    return bytes;
}
