/*
 * Maps each command icon to one of the given style's standard icons. It also paints small
 * single-pixmap icons for the connection state and for each language. The drawn icons use only
 * fixed sizes and colours, so they look the same under any style.
 */
#include "uQuarvexIcons.h"

#include <QPainter>
#include <QPixmap>
#include <QStyle>

QIcon QuarvexIcon(const QStyle* style, TQuarvexIcon icon)
{
    switch (icon) {
    case TQuarvexIcon::Close:
        return style->standardIcon(QStyle::SP_DialogCloseButton);
    case TQuarvexIcon::NewTab:
        return style->standardIcon(QStyle::SP_FileDialogNewFolder);
    case TQuarvexIcon::TableList:
        return style->standardIcon(QStyle::SP_FileDialogDetailedView);
    case TQuarvexIcon::ExecuteSql:
        return style->standardIcon(QStyle::SP_MediaPlay);
    case TQuarvexIcon::ExecuteScript:
        return style->standardIcon(QStyle::SP_MediaSeekForward);
    case TQuarvexIcon::OpenFile:
        return style->standardIcon(QStyle::SP_DialogOpenButton);
    case TQuarvexIcon::SaveFile:
        return style->standardIcon(QStyle::SP_DialogSaveButton);
    case TQuarvexIcon::Commit:
        return style->standardIcon(QStyle::SP_DialogApplyButton);
    case TQuarvexIcon::Rollback:
        return style->standardIcon(QStyle::SP_DialogResetButton);
    case TQuarvexIcon::Cancel:
        return style->standardIcon(QStyle::SP_BrowserStop);
    case TQuarvexIcon::Tab:
        return style->standardIcon(QStyle::SP_FileIcon);
    }
    // Reached only for a value outside the enumeration, which yields a null icon.
    return {};
}

QIcon ConnectionIcon(bool connected)
{
    // The canvas is cleared to transparent so that only the circle shows. The 2.5 offset puts the
    // 1-pixel pen on pixel centres, which keeps the outline sharp. The 11-pixel circle ends at
    // 13.5, inside the 16-pixel canvas.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The outline is the fill colour made darker by a factor of 1.3, so both states get a matching
    // rim.
    const QColor fill = connected ? QColor(0x2e, 0x9d, 0x3a) : QColor(0xc6, 0x28, 0x28);
    painter.setPen(QPen(fill.darker(130), 1));
    painter.setBrush(fill);
    painter.drawEllipse(QRectF(2.5, 2.5, 11, 11));
    return QIcon(pixmap);
}

QIcon LanguageIcon(int language)
{
    // The pixmap is never cleared, so each case must paint all 20 x 14 pixels. Case 1 uses two
    // 7-row bands, case 3 uses bands of 5, 4 and 5 rows, and the default fills the whole rectangle
    // first.
    QPixmap pixmap(20, 14);
    QPainter painter(&pixmap);
    const QRect all = pixmap.rect();
    // Every id other than 1 and 3 draws the default picture, just as Normalized turns such ids
    // into English.
    switch (language) {
    case 1: // white over red
        painter.fillRect(0, 0, 20, 7, Qt::white);
        painter.fillRect(0, 7, 20, 7, QColor(0xdc, 0x14, 0x3c));
        break;
    case 3: // black, red, gold
        painter.fillRect(0, 0, 20, 5, Qt::black);
        painter.fillRect(0, 5, 20, 4, QColor(0xdd, 0x00, 0x00));
        painter.fillRect(0, 9, 20, 5, QColor(0xff, 0xce, 0x00));
        break;
    default: // a red cross on white over blue
        painter.fillRect(all, QColor(0x01, 0x21, 0x69));
        painter.fillRect(8, 0, 4, 14, Qt::white);
        painter.fillRect(0, 5, 20, 4, Qt::white);
        painter.fillRect(9, 0, 2, 14, QColor(0xc8, 0x10, 0x2e));
        painter.fillRect(0, 6, 20, 2, QColor(0xc8, 0x10, 0x2e));
        break;
    }
    painter.setPen(QColor(0x80, 0x80, 0x80));
    // The rectangle is shrunk by one pixel on the right and bottom. This puts the 1-pixel frame on
    // columns 0 and 19 and rows 0 and 13, inside the pixmap rather than past its edge.
    painter.drawRect(all.adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}
