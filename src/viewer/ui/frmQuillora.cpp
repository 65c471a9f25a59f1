/*
 * The viewer's main window. Every event is forwarded to frmQuilloraModel, and werk_bij then copies
 * the model's state onto the widgets; bijwerken_ keeps werk_bij from running inside itself. The
 * DdeServer link puts command blocks into the model's queue, and a 100 ms timer drains the queue.
 * Resize and move events copy the window's geometry back into the model. When the model is no
 * longer loaded, werk_bij closes the link, stops the timer, deletes the search window, hides, and
 * emits beeindigd.
 */
#include "viewer/ui/frmQuillora.h"

#include "platform/Twips.h"
#include "platform/VbKeys.h"
#include "platform/ui/Tabvolgorde.h"
#include "platform/ui/TwipsPlaatsing.h"
#include "viewer/codeQuillora.h"
#include "viewer/ui/Paginabrowser.h"
#include "viewer/ui/frmLocalSearch.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace {

QIcon pijl(const char* thema, QStyle::StandardPixmap beeld, bool grijs)
{
    const QIcon icoon = QIcon::fromTheme(QString::fromLatin1(thema), QApplication::style()->standardIcon(beeld));
    // The greyed arrow is the 15-by-15 disabled pixmap of the same icon.
    return grijs ? QIcon(icoon.pixmap(QSize(15, 15), QIcon::Disabled)) : icoon;
}

} // namespace

frmQuillora::frmQuillora()
    : Text1(new QLineEdit(this))
    , WebBrowser1(new Paginabrowser(this))
    , model_(std::make_unique<frmQuilloraModel>(*WebBrowser1))
    , link_(codeQuillora::titel, codeQuillora::onderwerp)
{
    setObjectName(QStringLiteral("frmQuillora"));
    setWindowTitle(codeQuillora::titel);
    setWindowIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->installEventFilter(this);

    static const std::array<const char*, 7> tips{"Vorige", "Volgende", "Stoppen", "Vernieuwen",
                                                 "Startpagina", "Zoeken", "Afdrukken"};
    // The desktop's icons where its theme has them, else the style's own.
    static const std::array<std::pair<const char*, QStyle::StandardPixmap>, 7> beelden{{
        {"go-previous", QStyle::SP_ArrowBack},
        {"go-next", QStyle::SP_ArrowForward},
        {"process-stop", QStyle::SP_BrowserStop},
        {"view-refresh", QStyle::SP_BrowserReload},
        {"go-home", QStyle::SP_DirHomeIcon},
        {"edit-find", QStyle::SP_FileDialogContentsView},
        {"document-print", QStyle::SP_FileDialogDetailedView},
    }};
    for (int i = 0; i < 7; ++i) {
        auto* k = new QToolButton(this);
        k->setObjectName(QStringLiteral("knop_%1").arg(i));
        k->setToolTip(QString::fromLatin1(tips[size_t(i)]));
        k->setAutoRaise(true);
        const auto& [thema, standaard] = beelden[size_t(i)];
        k->setIcon(QIcon::fromTheme(QString::fromLatin1(thema), style()->standardIcon(standaard)));
        // The two arrow buttons use 15-pixel icons; the others use 19.
        k->setIconSize(i < 2 ? QSize(15, 15) : QSize(19, 19));
        connect(k, &QToolButton::clicked, this, [this, i] {
            model_->knop_Click(i);
            werk_bij();
        });
        knop[size_t(i)] = k;
    }
    // The tab order follows the buttons from left to right, with print (6) before search (5).
    tabvolgorde::zet(*this, {WebBrowser1, knop[0], knop[1], knop[2], knop[3], knop[4], knop[6], knop[5], Text1});
    // textEdited fires only for edits by the user, so werk_bij's setText does not write back into
    // the model.
    connect(Text1, &QLineEdit::textEdited, this, [this](const QString& tekst) { model_->Text1_Text = tekst; });

    // Paginabrowser's own handler was connected first, so LocationURL already gives the new
    // address here.
    connect(WebBrowser1, &QTextBrowser::sourceChanged, this, [this] {
        model_->WebBrowser1_NavigateComplete2();
        werk_bij();
    });
    connect(WebBrowser1, &QTextBrowser::backwardAvailable, this, [this](bool aan) {
        model_->WebBrowser1_CommandStateChange(2, aan);
        werk_bij();
    });
    connect(WebBrowser1, &QTextBrowser::forwardAvailable, this, [this](bool aan) {
        model_->WebBrowser1_CommandStateChange(1, aan);
        werk_bij();
    });

    Timer1.setInterval(100);
    connect(&Timer1, &QTimer::timeout, this, &frmQuillora::Timer1_Timer);

    link_.on_execute = [this](const QString& opdrachten) { model_->Form_LinkExecute(opdrachten); };
    // Only codeQuillora::item can be written or read. Other items are ignored on poke and answered
    // with an empty string on request.
    link_.on_poke = [this](const QString& item, const QString& tekst) {
        if (item == codeQuillora::item)
            model_->DDElabel = tekst;
    };
    link_.on_request = [this](const QString& item) {
        return item == codeQuillora::item ? model_->DDElabel : QString();
    };

    // The screen size must be known before the model centres the window in Form_Load.
    model_->Screen_Width = twips::screen_width();
    model_->Screen_Height = twips::screen_height();
    // At this point the frame is still 0, so the inner size equals the model's outer size.
    resize(twips::to_pixels(model_->ScaleWidth()), twips::to_pixels(model_->ScaleHeight()));
}

frmQuillora::~frmQuillora()
{
    link_.close();
    delete zoekvenster_;
}

bool frmQuillora::bedien_link()
{
    // Any other result of listen shows the window at once and returns false.
    if (link_.listen() == DdeServer::Listen::Serving)
        return true;
    model_->Visible = true;
    werk_bij();
    return false;
}

void frmQuillora::werk_bij()
{
    // The move and resize calls below raise events that would otherwise call back into this
    // method.
    if (bijwerken_)
        return;
    bijwerken_ = true;
    frmQuilloraModel& m = *model_;
    if (!m.geladen) {
        link_.close();
        Timer1.stop();
        delete zoekvenster_;
        hide();
        // The guard is cleared before the signal, so handlers of beeindigd can use the window.
        bijwerken_ = false;
        emit beeindigd();
        return;
    }
    // The timer follows the model's flag, which Form_Load turns on and "unload" turns off.
    if (m.Timer1_Enabled != Timer1.isActive())
        m.Timer1_Enabled ? Timer1.start() : Timer1.stop();

    // The window: outer position, inner size.
    const QPoint plek(twips::to_pixels(m.Left), twips::to_pixels(m.Top));
    // Geometry is set only when it differs, which avoids extra move and resize events.
    if (pos() != plek)
        move(plek);
    const QSize maat(twips::to_pixels(m.ScaleWidth()), twips::to_pixels(m.ScaleHeight()));
    if (size() != maat)
        resize(maat);
    setWindowTitle(m.Caption.isEmpty() ? codeQuillora::titel : m.Caption);

    plaats_besturing();
    using P = frmQuilloraModel::Pijl;
    knop[0]->setIcon(pijl("go-previous", QStyle::SP_ArrowBack, m.knop_Picture[0] == P::imgArrowLeftDisabled));
    knop[1]->setIcon(pijl("go-next", QStyle::SP_ArrowForward, m.knop_Picture[1] == P::imgArrowRightDisabled));
    if (Text1->text() != m.Text1_Text)
        Text1->setText(m.Text1_Text);

    // The search window is made the first time the model has a search model, with this window as
    // its owner.
    if (frmLocalSearchModel* zoekmodel = m.frmLocalSearch()) {
        if (!zoekvenster_)
            zoekvenster_ = new frmLocalSearch(*zoekmodel, this);
        zoekvenster_->werk_bij();
    }

    setVisible(m.Visible);
    if (m.naar_voren_gevraagd) {
        m.naar_voren_gevraagd = false;
        raise();
        activateWindow();
    }
    bijwerken_ = false;
}

// With an empty queue, the model and the copy-out are skipped, so nothing happens ten times a
// second.
void frmQuillora::Timer1_Timer()
{
    if (model_->List1.isEmpty())
        return;
    model_->Timer1_Timer();
    werk_bij();
}

void frmQuillora::neem_maat_over()
{
    frmQuilloraModel& m = *model_;
    // The frame is measured only while the window is shown; Left and Top are the outer corner.
    if (isVisible()) {
        m.rand_breedte = twips::from_pixels(frameGeometry().width() - width());
        m.rand_hoogte = twips::from_pixels(frameGeometry().height() - height());
    }
    m.Left = twips::from_pixels(frameGeometry().x());
    m.Top = twips::from_pixels(frameGeometry().y());
}

void frmQuillora::plaats_besturing()
{
    const frmQuilloraModel& m = *model_;
    for (size_t i = 0; i < knop.size(); ++i) {
        const frmQuilloraModel::Besturingselement& b = m.knop[i];
        twips::plaats(*knop[i], b.Left, b.Top, b.Width, b.Height);
        knop[i]->setVisible(b.Visible);
    }
    twips::plaats(*Text1, m.Text1.Left, m.Text1.Top, m.Text1.Width, m.Text1.Height);
    Text1->setVisible(m.Text1.Visible);
    twips::plaats(*WebBrowser1, m.WebBrowser1.Left, m.WebBrowser1.Top, m.WebBrowser1.Width, m.WebBrowser1.Height);
}

void frmQuillora::resizeEvent(QResizeEvent* event)
{
    // Also while the model is being copied out: a window's size reaches it when it is shown.
    QWidget::resizeEvent(event);
    // The model takes the widget's inner size, then Form_Resize lays out the controls, and they
    // are placed at once.
    neem_maat_over();
    model_->zet_binnenmaat(twips::from_pixels(width()), twips::from_pixels(height()));
    model_->Form_Resize();
    plaats_besturing();
}

void frmQuillora::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // Moves made while copying out are not copied back, so they cannot overwrite the model's Left
    // and Top.
    if (!bijwerken_)
        neem_maat_over();
}

void frmQuillora::closeEvent(QCloseEvent* event)
{
    event->accept();
    // The model unloads, and werk_bij then tears down the window and emits beeindigd.
    model_->Form_Unload();
    werk_bij();
}

bool frmQuillora::eventFilter(QObject* object, QEvent* event)
{
    if (object == Text1 && event->type() == QEvent::KeyPress) {
        int KeyAscii = vbkeys::key_ascii(*static_cast<QKeyEvent*>(event));
        if (KeyAscii != 0) {
            model_->Text1_KeyPress(KeyAscii);
            werk_bij();
            // Enter has been handled by navigating, so the line edit does not see it.
            if (KeyAscii == 0)
                return true;
        }
    }
    return QWidget::eventFilter(object, event);
}
