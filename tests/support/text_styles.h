#pragma once

// Whether a view draws only text styles made ahead of it.

#include "fonts.h"

#include <QList>
#include <QString>

class QQuickItem;

namespace velto::test {

// The first text under `root` (hidden or empty too: each makes its style's engine) whose
// style (family, pixel size and weight) none of
// `styles` is, or that draws a character its style does not list where the style lists
// its characters (the common characters stand for words of any kind); as
// "Inter 12 px, weight 600: \"the text\"", or empty when there is none.
QString textOutsideStyles(QQuickItem *root, const QList<TextSample> &styles);

} // namespace velto::test
