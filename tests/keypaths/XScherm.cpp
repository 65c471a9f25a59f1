/*
 * Starts a private Xvfb, reads back the display number it chose, and opens one Xlib connection
 * that all queries share. Each query returns empty or false when that connection is missing. The
 * focus title comes from walking up from the focused window to the root's child and reading its
 * UTF-8 title, else its classic name. The error handler installed after connecting lets a window
 * that vanishes between requests just leave a query without an answer. The destructor closes the
 * connection before it stops the server.
 */
#include "XScherm.h"

#include "Kindproces.h"

#include <QImage>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// A window the test asks about may close between two requests; the question then has no answer,
// which is no reason to end the test program as Xlib's own handler does.
int negeer_fout(Display*, XErrorEvent*) { return 0; }

// The window's title as the program set it: the UTF-8 name, else the classic one.
QString titel_van(Display* display, Window venster)
{
    // With False, the atoms are created when the server does not know them yet.
    const Atom net_wm_name = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = 0;
    int formaat = 0;
    unsigned long aantal = 0, rest = 0;
    unsigned char* data = nullptr;
    // The property is requested as UTF8_STRING, up to 4096 32-bit units, without deleting it.
    if (XGetWindowProperty(display, venster, net_wm_name, 0, 4096, False, utf8, &type, &formaat, &aantal, &rest, &data) ==
            Success &&
        data) {
        // The property has 8-bit format, so the item count is the byte length.
        const QString titel = QString::fromUtf8(reinterpret_cast<const char*>(data), int(aantal));
        XFree(data);
        // An empty UTF-8 title falls through to the classic name.
        if (!titel.isEmpty())
            return titel;
    }
    char* naam = nullptr;
    // `XFetchName` returns nonzero on success; the name must be freed with `XFree`.
    if (XFetchName(display, venster, &naam) && naam) {
        const QString titel = QString::fromLocal8Bit(naam);
        XFree(naam);
        return titel;
    }
    return {};
}

// The child of the root window that holds w (without a window manager: w itself).
Window bovenste_venster(Display* display, Window w)
{
    const Window root = DefaultRootWindow(display);
    // Walks up the parent chain: a focused child C of top-level T gives T, because T's parent is
    // the root. The root itself, or a window whose tree cannot be queried, gives None.
    while (w != None && w != root) {
        Window wortel = 0, ouder = 0, *kinderen = nullptr;
        unsigned int aantal = 0;
        if (!XQueryTree(display, w, &wortel, &ouder, &kinderen, &aantal))
            return None;
        // Only the parent is needed, so the child list is freed at once.
        if (kinderen)
            XFree(kinderen);
        if (ouder == root)
            return w;
        w = ouder;
    }
    return None;
}

} // namespace

XScherm::XScherm()
{
    // Xvfb picks a free display and writes its number to the descriptor given: here its output.
    xvfb_.setProcessChannelMode(QProcess::SeparateChannels);
    xvfb_.setChildProcessModifier(met_de_test_beeindigd);
    // `-displayfd 1` makes Xvfb pick a free display and write its number to standard output;
    // `-nolisten tcp` keeps it local.
    xvfb_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                         QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                                         QStringLiteral("tcp")});
    if (!xvfb_.waitForStarted(10000)) {
        waarom_ = QStringLiteral("Xvfb did not start: ") + xvfb_.errorString();
        return;
    }
    QByteArray nummer;
    // Reads until a newline, each wait up to 15 s; the loop also ends when Xvfb stops writing
    // without a number.
    while (!nummer.contains('\n') && xvfb_.waitForReadyRead(15000))
        nummer += xvfb_.readAllStandardOutput();
    nummer = nummer.trimmed();
    if (nummer.isEmpty()) {
        waarom_ = QStringLiteral("Xvfb named no display: ") + QString::fromLocal8Bit(xvfb_.readAllStandardError());
        return;
    }
    // A reply of "5" gives ":5".
    naam_ = QStringLiteral(":") + QString::fromLatin1(nummer);
    display_ = XOpenDisplay(naam_.toLocal8Bit().constData());
    if (!display_)
        waarom_ = QStringLiteral("no connection to ") + naam_;
    // The handler is global for the process and is set even when the connection failed.
    XSetErrorHandler(negeer_fout);
}

XScherm::~XScherm()
{
    if (display_)
        XCloseDisplay(display_);
    if (xvfb_.state() != QProcess::NotRunning) {
        xvfb_.terminate();
        if (!xvfb_.waitForFinished(5000))
            xvfb_.kill();
        xvfb_.waitForFinished(5000);
    }
}

QString XScherm::focustitel() const
{
    if (!display_)
        return {};
    Window focus = None;
    int terugval = 0;
    XGetInputFocus(display_, &focus, &terugval);
    // PointerRoot means focus follows the pointer, so no single window has the keyboard.
    if (focus == None || focus == PointerRoot)
        return {};
    const Window venster = bovenste_venster(display_, focus);
    return venster == None ? QString() : titel_van(display_, venster);
}

QStringList XScherm::venstertitels() const
{
    QStringList titels;
    if (!display_)
        return titels;
    Window wortel = 0, ouder = 0, *kinderen = nullptr;
    unsigned int aantal = 0;
    // With no window manager, the root's children are the programs' top-level windows.
    if (!XQueryTree(display_, DefaultRootWindow(display_), &wortel, &ouder, &kinderen, &aantal))
        return titels;
    for (unsigned int i = 0; i < aantal; ++i) {
        XWindowAttributes eigenschappen;
        // Only viewable windows, mapped with mapped ancestors, are listed; untitled ones are
        // skipped.
        if (XGetWindowAttributes(display_, kinderen[i], &eigenschappen) && eigenschappen.map_state == IsViewable) {
            const QString titel = titel_van(display_, kinderen[i]);
            if (!titel.isEmpty())
                titels << titel;
        }
    }
    if (kinderen)
        XFree(kinderen);
    return titels;
}

bool XScherm::schermafdruk(const QString& pad) const
{
    if (!display_)
        return false;
    const Window root = DefaultRootWindow(display_);
    XWindowAttributes eigenschappen;
    if (!XGetWindowAttributes(display_, root, &eigenschappen))
        return false;
    // One request for the whole root window in ZPixmap form.
    XImage* beeld = XGetImage(display_, root, 0, 0, unsigned(eigenschappen.width), unsigned(eigenschappen.height), AllPlanes,
                              ZPixmap);
    if (!beeld)
        return false;
    QImage plaatje(eigenschappen.width, eigenschappen.height, QImage::Format_RGB32);
    for (int y = 0; y < eigenschappen.height; ++y)
        for (int x = 0; x < eigenschappen.width; ++x)
            plaatje.setPixel(x, y, uint(XGetPixel(beeld, x, y)) | 0xFF000000u);
    XDestroyImage(beeld);
    // False as well when the PNG cannot be written to `pad`.
    return plaatje.save(pad, "PNG");
}
