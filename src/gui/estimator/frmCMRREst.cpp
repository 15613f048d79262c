#include "estimator/frmCMRREst.h"

#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "controls/DialogButtons.h"
#include "controls/GridControl.h"
#include "controls/OptionButtonArray.h"
#include "estimator/MapPicture.h"
#include "services/AccessibleNames.h"
#include "services/WindowServices.h"

// The maps live in a static library: nothing pulls them in unless something refers to them.
static void InitLocationMaps() {
    static const bool done = [] {
        Q_INIT_RESOURCE(delk_input);
        return true;
    }();
    (void)done;
}

namespace {

constexpr int PictureWidth = 631;  // the maps' own size
constexpr int PictureHeight = 473;

QString MapFile(int location) { return QStringLiteral(":/maps/location%1.svg").arg(location); }

// The width of the widest rock type's name at any location in FONT. Measured once for a font
// and names alike: the names are the catalogue's, the same all along.
int WidestRockTypeName(const Catalogues& cat, const QFont& font) {
    std::set<std::string> names;  // many rock types come up at several locations: each is measured once
    for (int location = 0; location < Catalogues::RegionCount; ++location)
        for (const CMRREst::TableRow& row : CMRREst::Table(cat, static_cast<int16_t>(location))) names.insert(row[1]);
    struct Measured {
        QFont font;
        std::set<std::string> names;
        int width;
    };
    static std::vector<Measured> measured;
    for (const Measured& m : measured)
        if (m.font == font && m.names == names) return m.width;
    int widest = 0;
    const QFontMetrics metrics(font);
    for (const std::string& name : names)
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(name)));
    if (measured.size() >= 8) measured.clear();
    measured.push_back({font, std::move(names), widest});
    return widest;
}

}  // namespace

frmCMRREst::frmCMRREst(AppState& app, ShellServices& shell, QWidget* parent)
    : QDialog(parent), app_(app), shell_(shell), callerTitles_(shell.titles) {
    InitLocationMaps();
    setObjectName(QStringLiteral("frmCMRREst"));
    setProperty("HelpContextID", 2200);  // F1: the parameters dialog's topic, where the estimator is described
    setWindowTitle(QStringLiteral("The Coal Mine Roof Rating (CMRR) Estimator for ZENB"));
    setModal(true);
    state_ = CMRREst::Open(app_.Doc, app_.Cat, shell_.history);
    BuildWindow();
    // The estimator shows no titled message of its own; the caller's titles come back on closing.
    Utilities::SetMessageTitles(shell_.titles, 1);
    ShowState();
    adjustSize();
    Utilities::CenterForm(this);
}

frmCMRREst::~frmCMRREst() = default;

void frmCMRREst::BuildWindow() {
    auto* picturesBox = new QWidget(this);
    pictures_ = new QStackedWidget(picturesBox);
    pictures_->setFixedSize(PictureWidth, PictureHeight);
    for (int i = 0; i < Catalogues::RegionCount; ++i) {
        auto* picture = new MapPicture(MapFile(i), QSize(PictureWidth, PictureHeight), pictures_);
        picture->setObjectName(QStringLiteral("Picture1_%1").arg(i));
        pictures_->addWidget(picture);
    }
    (new QVBoxLayout(picturesBox))->addWidget(pictures_);
    picturesBox->layout()->setContentsMargins(0, 0, 0, 0);

    auto* frame1 = new QGroupBox(QStringLiteral("Coalfield Location"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* frameLayout = new QVBoxLayout(frame1);
    QList<QRadioButton*> buttons;
    for (int i = 0; i < Catalogues::RegionCount; ++i) {
        auto* button = new QRadioButton(QString::fromStdString(app_.Cat.CMRRRegionName[i]), frame1);
        button->setObjectName(QStringLiteral("optLocation_%1").arg(i));
        frameLayout->addWidget(button);
        buttons.push_back(button);
    }
    optLocation_ = new OptionButtonArray(buttons, 0, this);
    optLocation_->SetClickHandler([this](int index) { optLocation_Click(index); });

    grid_ = new QTableWidget(this);
    grid_->setObjectName(QStringLiteral("VSFlexGrid1"));
    Utilities::NameAfterCaption(*grid_, QStringLiteral("Rock type"));  // what its rows are: it has no caption
    gridControl_ = new GridControl(grid_);
    gridControl_->SetCols(3);
    // The table has no header row: the grid's row 0 stays hidden, rock type r is its row r + 1.
    grid_->horizontalHeader()->hide();
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The numbers keep to their width, the rock types take the rest: wide enough for the
    // longest name of every location, so the grid keeps its size when the location changes.
    grid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grid_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    const int widestName = WidestRockTypeName(app_.Cat, grid_->font());
    const int numberWidth = grid_->fontMetrics().horizontalAdvance(QStringLiteral("000"));
    grid_->setMinimumWidth(widestName + 2 * numberWidth + 4 * grid_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) +
                           2 * grid_->frameWidth() + 24);
    // A click, or the keyboard moving the current row.
    for (auto signal : {&GridControl::Click, &GridControl::RowColChange})
        connect(gridControl_, signal, this, [this] {
            if (!showing_) VSFlexGrid1_Click(gridControl_->Row() - 1);
        });

    auto* cmrrCaption = new QLabel(QStringLiteral("CMRR:"), this);
    txtCMRR_ = new QLabel(this);
    txtCMRR_->setObjectName(QStringLiteral("txtCMRR"));
    txtCMRR_->setMinimumWidth(40);
    QFont bold = txtCMRR_->font();
    bold.setBold(true);
    txtCMRR_->setFont(bold);
    auto* cmrrRow = new QHBoxLayout;
    cmrrRow->addWidget(cmrrCaption);
    cmrrRow->addWidget(txtCMRR_);
    cmrrRow->addStretch();

    const DialogButtons buttonRow = MakeDialogButtons(this, shell_);
    connect(buttonRow.ok, &QPushButton::clicked, this, [this] {
        state_.OKPressed = true;
        accept();
    });

    auto* right = new QVBoxLayout;
    right->addWidget(frame1);
    right->addWidget(grid_);
    right->addLayout(cmrrRow);
    right->addStretch();

    auto* top = new QHBoxLayout;
    top->addWidget(picturesBox, 0, Qt::AlignTop);
    top->addLayout(right, 1);

    auto* whole = new QVBoxLayout(this);
    whole->addLayout(top);
    whole->addLayout(buttonRow.row);

    setTabOrder(optLocation_->Button(Catalogues::RegionCount - 1), grid_);
    setTabOrder(grid_, buttonRow.ok);
    setTabOrder(buttonRow.ok, buttonRow.cancel);
    setTabOrder(buttonRow.cancel, buttonRow.help);
}

void frmCMRREst::optLocation_Click(int index) {
    CMRREst::ChooseLocation(state_, app_.Cat, static_cast<int16_t>(index));
    ShowState();
}

void frmCMRREst::VSFlexGrid1_Click(int row) {
    CMRREst::ChooseRow(state_, app_.Cat, static_cast<int16_t>(row));
    ShowState();
}

void frmCMRREst::FillGrid() {
    const std::vector<CMRREst::TableRow> table = CMRREst::Table(app_.Cat, state_.Location);
    gridControl_->SetRows(static_cast<int>(table.size()) + 1);
    for (int r = 0; r < static_cast<int>(table.size()); ++r) {
        for (int c = 0; c < 3; ++c) {
            gridControl_->SetTextMatrix(r + 1, c, QString::fromStdString(table[static_cast<std::size_t>(r)][c]));
            if (c != 1) grid_->item(r, c)->setTextAlignment(Qt::AlignCenter);
        }
    }
    grid_->resizeRowsToContents();
    // Every row in view without scrolling: the longest table has eight rows.
    int height = 2 * grid_->frameWidth();
    for (int r = 0; r < grid_->rowCount(); ++r) height += grid_->rowHeight(r);
    const int rowHeight = grid_->rowCount() > 0 ? grid_->rowHeight(0) : 0;
    grid_->setFixedHeight(height + rowHeight * (CMRREst::RowCount(0) - grid_->rowCount()));
}

void frmCMRREst::ShowState() {
    showing_ = true;
    if (optLocation_->Index() != state_.Location) optLocation_->ShowIndex(state_.Location);
    pictures_->setCurrentIndex(state_.Location);
    if (shownLocation_ != state_.Location) {
        FillGrid();
        shownLocation_ = state_.Location;
    }
    gridControl_->SetRow(state_.Row + 1);
    grid_->selectRow(state_.Row);
    txtCMRR_->setText(QString::fromStdString(state_.txtCMRR));
    showing_ = false;
}

void frmCMRREst::done(int result) {
    // OK, Cancel, Escape and the close box all end here, once.
    if (!closed_) {
        closed_ = true;
        CMRREst::Close(state_, app_.Doc, shell_.history);
        shell_.titles = callerTitles_;
    }
    QDialog::done(result);
}
