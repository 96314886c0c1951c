// Fonts, growing labels and the score table's look, applied to the window's form.
#include "gui/form/form_look.h"

#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "gui/elements/window_elements.h"
#include "gui/form/form_geometry.h"
#include "gui/widgets/string_grid.h"

namespace {

// The font kFormFonts gives the element named `name`, if any.
const form::TFormFont* FontOf(const QString& name) {
    for (const form::TFormFont& font : form::kFormFonts) {
        const QLatin1String elements(font.elements);
        if (elements.endsWith(u'*') ? name.startsWith(elements.chopped(1)) : name == elements) {
            return &font;
        }
    }
    return nullptr;
}

// The score table's column widths in the stored layout.
constexpr int kScoreColumns[] = {115, 63};

}  // namespace

void ApplyFonts(QWidget* root, int basePixels, double zoom) {
    QFont base = root->font();
    base.setPixelSize(qRound(basePixels * zoom));
    root->setFont(base);
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (const form::TFormFont* own = FontOf(widget->objectName())) {
            QFont font = widget->font();
            font.setPixelSize(qRound(own->pixels * zoom));
            font.setBold(own->bold);
            font.setUnderline(own->underline);
            widget->setFont(font);
        }
    }
}

bool FormHasBoardGeometry(const QWidget& central) {
    using namespace riddle;
    const auto at = [&central](const QString& name, int left, int top, int width, int height) {
        const QWidget* widget = central.findChild<QWidget*>(name);
        return widget && widget->geometry() == QRect(left, top, width, height);
    };
    bool same = true;
    for (int r = 0; r < kRowCount; ++r) {
        const int top = form::RowTop(r);
        for (int c = 0; c < kColumnCount; ++c) {
            // The form keeps first shapes at their column's start; New game centres them.
            same &= at(BoardCellName(r, c), ColumnLeft(c, kPairedOffset), top, form::kShapeSide,
                       form::kShapeSide);
            same &= at(BoardCellName(r, c + kSecondShape), form::SecondShapeLeft(c), top,
                       form::kShapeSide, form::kShapeSide);
            // Operator labels end in 0, 1 and 3: the "=" takes the name of a fourth column.
            same &= at(QStringLiteral("laOperator%1%2").arg(r).arg(c < 2 ? c : 3),
                       form::kOperatorLefts[c], top + form::kOperatorDrop, form::kOperatorWidth,
                       form::kOperatorHeight);
        }
        same &= at(QStringLiteral("edResult%1").arg(r), form::kSumLeft, top + form::kSumDrop,
                   form::kSumWidth, form::kSumHeight);
    }
    return same;
}

QSize LabelSizeHint(QLabel& label) {
    label.ensurePolished();
    const QString text = label.text();
    const bool plain = label.textFormat() == Qt::PlainText ||
                       (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(text));
    constexpr Qt::TextInteractionFlags kControlled =
        Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable;
    if (text.isEmpty() || !plain || label.wordWrap() || label.buddy() ||
        (label.textInteractionFlags() & kControlled) || label.focusPolicy() != Qt::NoFocus) {
        return label.sizeHint();
    }
    // A line of plain text: QLabel lays it out three times for its size and minimum size, all
    // three the same; one layout, with QLabel's own room around it, gives the size.
    const QFontMetrics metrics = label.fontMetrics();
    const Qt::Alignment align = label.alignment();
    int across = 2 * label.margin();
    int down = across;
    int indent = label.indent();
    if (indent < 0 && label.frameWidth() > 0) {
        indent = metrics.horizontalAdvance(u'x') - 2 * label.margin();
    }
    if (indent > 0) {
        across += (align & (Qt::AlignLeft | Qt::AlignRight)) ? indent : 0;
        down += (align & (Qt::AlignTop | Qt::AlignBottom)) ? indent : 0;
    }
    const QMargins margins = label.contentsMargins();
    const int flags = int(align & ~(Qt::AlignVCenter | Qt::AlignHCenter));
    const QRect bounds = metrics.boundingRect(0, 0, 2000, 2000, flags, text);
    return QSize(bounds.width() + across + margins.left() + margins.right(),
                 bounds.height() + down + margins.top() + margins.bottom())
        .expandedTo(label.minimumSize());
}

void GrowLabels(QWidget* root) {
    // The board repeats its "+" and "=" in every row: labels alike in text, font and the rest of
    // what a label's size depends on share one measurement.
    struct TMeasured {
        QString text;
        QFont font;
        Qt::Alignment alignment;
        bool wordWrap;
        int margin, indent, frame;
        QSize hint;
    };
    std::vector<TMeasured> measured;
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (label->text().isEmpty()) {
            continue;  // a picture, such as a verdict
        }
        const TMeasured key{label->text(),       label->font(),   label->alignment(),
                            label->wordWrap(),   label->margin(), label->indent(),
                            label->frameWidth(), QSize()};
        auto same = std::find_if(measured.begin(), measured.end(), [&key](const TMeasured& m) {
            return m.text == key.text && m.font == key.font && m.alignment == key.alignment &&
                   m.wordWrap == key.wordWrap && m.margin == key.margin && m.indent == key.indent &&
                   m.frame == key.frame;
        });
        if (same == measured.end()) {
            measured.push_back(key);
            same = measured.end() - 1;
            same->hint = LabelSizeHint(*label);
        }
        label->resize(std::max(label->width(), same->hint.width()),
                      std::max(label->height(), same->hint.height()));
    }
}

void ShapeScoreGrid(TStringGrid* grid) {
    // The form asks for Windows' Consolas, rarely found on other systems; a narrow monospace face
    // keeps the score column within its cells. The grid is given the first face of these that
    // is installed by its own name: asked for one that is missing, Qt and fontconfig search
    // their substitutes and fallbacks at every first use.
    QFont font = grid->font();
    const QStringList faces = {font.family(), QStringLiteral("Inconsolata"),
                               QStringLiteral("DejaVu Sans Mono"),
                               QStringLiteral("Liberation Mono")};
    const QStringList installed = QFontDatabase::families();
    const auto face = std::find_if(faces.begin(), faces.end(), [&installed](const QString& f) {
        return installed.contains(f);
    });
    if (face != faces.end()) {
        font.setFamilies({*face});
    } else {
        QFont::insertSubstitutions(faces.front(), faces.mid(1));
    }
    font.setStyleHint(QFont::Monospace);
    grid->setFont(font);
    SetScoreColumns(grid, 1.0);
}

void SetScoreColumns(TStringGrid* grid, double zoom) {
    grid->SetColumns({qRound(kScoreColumns[0] * zoom), qRound(kScoreColumns[1] * zoom)});
}
