// The worksheet dialog.
#include "gui/worksheet/worksheet_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "gui/elements/qt_elements.h"
#include "gui/i18n/dialog_words.h"
#include "gui/i18n/languages.h"
#include "gui/worksheet/worksheet_printing.h"
#include "riddle/levels.h"
#include "riddle/random_source.h"
#include "riddle/texts.h"

QString PortableFileName(const QString& name) {
    QString portable;
    for (const QChar c : name) {
        const bool refused = c.unicode() < 0x20 || QStringLiteral("<>:\"/\\|?*").contains(c);
        portable += refused ? QLatin1Char('-') : c;
    }
    while (portable.endsWith(QLatin1Char('.')) || portable.endsWith(QLatin1Char(' '))) {
        portable.chop(1);
    }
    return portable;
}

TWorksheetDialog::TWorksheetDialog(const TWorksheetOptions& options, TMessageBoxes& boxes,
                                   QWidget* parent)
    : QDialog(parent), boxes_(boxes), seed_(riddle::TickCountSeed()) {
    setWindowTitle(tr("Aarbechtsblat"));
    setObjectName(QStringLiteral("dlgWorksheet"));

    level_ = new QComboBox;
    level_->setObjectName(QStringLiteral("cbLevel"));
    for (const riddle::TLevel& level : riddle::kLevels) {
        level_->addItem(QStringLiteral("%1: %2").arg(level.number).arg(RiddleText(level.name)),
                        level.number);
    }
    level_->setCurrentIndex(level_->findData(options.level));
    count_ = new QSpinBox;
    count_->setObjectName(QStringLiteral("seCount"));
    count_->setRange(1, kMaxWorksheetRiddles);
    count_->setValue(options.count);
    perPage_ = new QSpinBox;
    perPage_->setObjectName(QStringLiteral("sePerPage"));
    perPage_->setRange(kFewestRiddlesPerPage, kMostRiddlesPerPage);
    perPage_->setValue(options.perPage);
    shapes_ = new QCheckBox(tr("verschidde Formen"));
    shapes_->setObjectName(QStringLiteral("cbShapes"));
    shapes_->setChecked(options.shapes);
    colors_ = new QCheckBox(tr("verschidde Faarwen"));
    colors_->setObjectName(QStringLiteral("cbColors"));
    colors_->setChecked(options.colors);
    //: A worksheet option, read by teachers: each colour also gets a fill pattern (hatching,
    //: dots, cross-hatching), so that the sheet can be solved from a grey print.
    grey_ = new QCheckBox(tr("schwaarz-wäiss (Faarwen och als Muster)"));
    grey_->setObjectName(QStringLiteral("cbGrey"));
    grey_->setChecked(options.grey || DefaultPrinterPrintsGrey());
    key_ = new QCheckBox(tr("mat de Léisungen"));
    key_->setObjectName(QStringLiteral("cbKey"));
    key_->setChecked(options.key);
    //: Beside the answer key's check box: under each riddle's answers, the steps that find them.
    //: Read by teachers.
    working_ = new QCheckBox(tr("mam Rechewee"));
    working_->setObjectName(QStringLiteral("cbWorking"));
    working_->setChecked(options.working);
    working_->setEnabled(options.key);
    connect(key_, &QCheckBox::toggled, working_, &QCheckBox::setEnabled);
    // Empty, the sheet keeps the game's headline and its one instruction.
    title_ = new QLineEdit;
    title_->setObjectName(QStringLiteral("edTitle"));
    title_->setMaxLength(kMaxSheetTitle);
    //: The placeholder of the worksheet's own title and instruction: they may stay empty.
    title_->setPlaceholderText(tr("fräiwëlleg"));
    instruction_ = new QLineEdit;
    instruction_->setObjectName(QStringLiteral("edInstruction"));
    instruction_->setMaxLength(kMaxSheetInstruction);
    instruction_->setPlaceholderText(title_->placeholderText());
    //: A worksheet option, read by teachers: larger writing boxes for the youngest pupils.
    largeBoxes_ = new QCheckBox(tr("grouss Këschte fir déi Jéngst (20 × 16 mm)"));
    largeBoxes_->setObjectName(QStringLiteral("cbLargeBoxes"));
    // On for the youngest levels, following the level chosen until the teacher sets it.
    largeBoxes_->setChecked(LargeBoxesByDefault(options.level));
    connect(largeBoxes_, &QCheckBox::clicked, this, [this] { largeBoxesSet_ = true; });
    connect(level_, &QComboBox::currentIndexChanged, this, [this] {
        if (!largeBoxesSet_) {
            largeBoxes_->setChecked(LargeBoxesByDefault(level_->currentData().toInt()));
        }
    });
    colorNote_ = new QLabel(
        tr("Ouni verschidde Formen ënnerscheede sech d'Zeechen nëmmen duerch d'Faarf: dréckt "
           "d'Blat mat engem Faarwendrécker oder wielt „schwaarz-wäiss“."));
    colorNote_->setObjectName(QStringLiteral("laColorNote"));
    colorNote_->setWordWrap(true);

    auto* form = new QFormLayout;
    form->addRow(tr("Schwieregkeet:"), level_);
    form->addRow(tr("Zuel vun de Rätselen:"), count_);
    //: A worksheet option, read by teachers: how many riddles one printed page holds.
    form->addRow(tr("Rätselen op enger Säit:"), perPage_);
    form->addRow(tr("Zueleformen:"), shapes_);
    form->addRow(QString(), colors_);
    form->addRow(QString(), grey_);
    form->addRow(QString(), key_);
    form->addRow(QString(), working_);
    form->addRow(QString(), largeBoxes_);
    //: A worksheet option, read by teachers: a title of their own in place of the game's
    //: headline.
    form->addRow(tr("Eegen Titel:"), title_);
    //: A worksheet option, read by teachers: an instruction of their own, printed on every page
    //: after the game's own as "2. …".
    form->addRow(tr("Eegen Aufgab:"), instruction_);

    auto* buttons = new QDialogButtonBox;
    QPushButton* print = buttons->addButton(tr("Drécken…"), QDialogButtonBox::ActionRole);
    print->setObjectName(QStringLiteral("btPrint"));
    QPushButton* save = buttons->addButton(tr("Als PDF späicheren…"), QDialogButtonBox::ActionRole);
    save->setObjectName(QStringLiteral("btSavePdf"));
    QPushButton* close = buttons->addButton(tr("Zoumaachen"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("btClose"));
    connect(print, &QPushButton::clicked, this, &TWorksheetDialog::Print);
    connect(save, &QPushButton::clicked, this, &TWorksheetDialog::SavePdf);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(shapes_, &QCheckBox::toggled, this, &TWorksheetDialog::OptionsChanged);
    connect(colors_, &QCheckBox::toggled, this, &TWorksheetDialog::OptionsChanged);
    connect(grey_, &QCheckBox::toggled, this, &TWorksheetDialog::OptionsChanged);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(colorNote_);
    layout->addWidget(buttons);
    // The menu may have both options off until the next riddle repairs them; the sheet may not.
    OptionsChanged();

    askFileName = [this](const QString& proposed) {
        return AskSaveFileName(this, tr("Aarbechtsblat späicheren"), QStringLiteral("PDF (*.pdf)"),
                               proposed);
    };
}

TSheetLook TWorksheetDialog::Look() const {
    TSheetLook look;
    // A line break pasted into a field would break the sheet's header.
    look.title = title_->text().simplified();
    look.instruction = instruction_->text().simplified();
    look.largeBoxes = largeBoxes_->isChecked();
    return look;
}

TWorksheetOptions TWorksheetDialog::Options() const {
    TWorksheetOptions options;
    options.level = level_->currentData().toInt();
    options.count = count_->value();
    options.perPage = perPage_->value();
    options.seed = seed_;
    options.shapes = shapes_->isChecked();
    options.colors = colors_->isChecked();
    options.key = key_->isChecked();
    options.grey = grey_->isChecked();
    options.working = options.key && working_->isChecked();
    return options;
}

// Both options off is refused as the game refuses it: its warning, then shapes on again.
void TWorksheetDialog::OptionsChanged() {
    if (!shapes_->isChecked() && !colors_->isChecked()) {
        boxes_.Message(riddle::kOptionWarningTitle, riddle::kOptionWarningText,
                       riddle::TMessageKind::Warning);
        shapes_->setChecked(true);
    }
    colorNote_->setVisible(!shapes_->isChecked() && !grey_->isChecked());
}

void TWorksheetDialog::SavePdf() {
    const TWorksheetOptions options = Options();
    const QString folder = DocumentsFolder();
    // A translation or a sheet's code may hold what a USB stick's file system refuses.
    const QString proposed = QDir(folder).filePath(
        PortableFileName(tr("Aarbechtsblat-Stuf-%1-%2.pdf").arg(options.level).arg(options.seed)));
    const QString path = askFileName(proposed);
    if (path.isEmpty()) {
        return;
    }
    const QString error = WriteWorksheetPdf(QFile::encodeName(path).toStdString(), options, Look());
    if (!error.isEmpty()) {
        boxes_.Show(tr("Aarbechtsblat"), tr("D'Blat konnt net gespäichert ginn:") + "\r\n" + error,
                    riddle::TMessageKind::Warning);
        return;
    }
    accept();
}

void TWorksheetDialog::Print() {
    TPrintRequest request;
    request.parent = this;
    // The printer dialog proposes it as the name of a PDF file, too.
    request.documentName = PortableFileName(QStringLiteral("Vexorad – ") + tr("Aarbechtsblat"));
    request.grey = grey_->isChecked();
    request.askPrinter = askPrinter;
    // A printer in colour keeps the teacher's choice: a sheet may still be copied in grey.
    request.printsGrey = [this] { grey_->setChecked(true); };
    request.paint = [this](QPagedPaintDevice& device) {
        return PaintWorksheet(device, Options(), Look());
    };
    switch (PrintSheet(request)) {
        case TPrintOutcome::Printed:
            accept();
            break;
        case TPrintOutcome::Cancelled:
            break;
        case TPrintOutcome::PaintFailed:
        case TPrintOutcome::NoPrintModule:
            boxes_.Show(tr("Aarbechtsblat"), tr("D'Blat konnt net gedréckt ginn."),
                        riddle::TMessageKind::Warning);
            break;
    }
}
