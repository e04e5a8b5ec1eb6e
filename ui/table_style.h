#pragma once

#include <QProxyStyle>

namespace zorbin::ui {

// The style the user asked for (-style, QT_STYLE_OVERRIDE, the desktop's), with one icon of its
// own: the menu bar's overflow chevron. Qt reads its chevron from a PNG, and reading it probes
// every image format plugin, so making the menu bar would load them all, Qt Svg with them.
class TableStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override;
};

} // namespace zorbin::ui
