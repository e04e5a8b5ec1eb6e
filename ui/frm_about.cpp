#include "ui/frm_about.h"

#include "generated/version.h"
#include "ui/fixed_dialog.h"
#include "ui/icons.h"
#include "ui/table_layout.h"
#include "view/texts.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace zorbin::ui {

namespace {

QLabel* makeLabel(QWidget* parent, const char* name, layout::Rect geometry, const char* text,
                  bool black) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(layout::toQRect(geometry));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    if (black) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
    }
    return label;
}

} // namespace

FrmAbout::FrmAbout(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QString::fromUtf8(view::text::kAboutCaptionBeforeLoad));
    setFixedDialogFrame(
        *this, {layout::px(layout::kAboutClientWidth), layout::px(layout::kAboutClientHeight)});

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    // The 32 x 32 picture, drawn for the pixel ratio of the screen the box opens on.
    const QSize iconSize(32, 32);
    picIcon->setPixmap(programIcon().pixmap(iconSize, devicePixelRatioF()));
    picIcon->setGeometry(QRect(layout::toQRect(layout::kPicIcon).topLeft(), iconSize));
    picIcon->setAccessibleName(QString::fromUtf8(view::text::kIconName));

    lblTitle = makeLabel(this, "lblTitle", layout::kLblTitle, "ｱﾌﾟﾘｹｰｼｮﾝ ﾀｲﾄﾙ", true);
    lblVersion = makeLabel(this, "lblVersion", layout::kLblVersion, "ﾊﾞｰｼﾞｮﾝ", false);
    lblDescription = makeLabel(this, "lblDescription", layout::kLblDescription, "", true);
    lblDisclaimer =
        makeLabel(this, "lblDisclaimer", layout::kLblDisclaimer, view::text::kDisclaimer, true);

    cmdOK = new QPushButton(QString::fromUtf8(view::text::kOk), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(layout::toQRect(layout::kCmdOK));
    cmdOK->setDefault(true); // Enter; Esc and the close box reject, which closes it as well
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    load();
}

void FrmAbout::load() {
    const QString title = QString::fromUtf8(view::text::kTitle);
    setWindowTitle(title + QString::fromUtf8(view::text::kAboutCaptionSuffix));
    lblVersion->setText(QString::fromUtf8(view::text::kVersionPrefix) +
                        QStringLiteral("%1.%2.%3")
                            .arg(version::kMajor)
                            .arg(version::kMinor)
                            .arg(version::kRevision));
    lblTitle->setText(title);
    lblDescription->setText(QString::fromUtf8(view::text::kDescription));
}

// Line1(1) and Line1(0): a grey line over a white one, an etched separator.
void FrmAbout::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (const auto& line : {layout::kLine1Grey, layout::kLine1White})
        painter.fillRect(
            QRect(layout::toQPoint(line.from), QPoint(line.to.x, line.from.y + line.width - 1)),
            layout::qColorOf(line.colour));
}

} // namespace zorbin::ui
