// Uses the installed QML module as a Qt Quick host would.
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <memory>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 2;
    const QString file = dir.filePath(QStringLiteral("bookmarks.xml"));

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(VEL_QML_IMPORT_PATH));
    engine.rootContext()->setContextProperty(QStringLiteral("bookmarkFile"), file);
    QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(CONSUMER_QML)));
    const std::unique_ptr<QObject> root(component.create());
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 3;
    }
    // As a host does, from the event loop: the engine may have loaded the
    // module on its loader thread, and the module's catalog arrives with the
    // first turn of the loop.
    QVariant result;
    QTimer::singleShot(0, &app, [&] {
        QMetaObject::invokeMethod(root.get(), "run", Q_RETURN_ARG(QVariant, result));
        app.quit();
    });
    app.exec();

    // The module installed its catalog from the installed data folder.
    const bool german = QLocale::system().language() == QLocale::German;
    const QString expected = (german ? QString::fromUtf8("Lesezeichen &hinzufügen") : QStringLiteral("&Add Bookmark"))
        + QStringLiteral("|From the consumer");
    if (result.toString() != expected) {
        std::fprintf(stderr, "got \"%s\", expected \"%s\"\n", qPrintable(result.toString()), qPrintable(expected));
        return 4;
    }
    QFile saved(file);
    if (!saved.open(QIODevice::ReadOnly) || !saved.readAll().contains("From the consumer"))
        return 5;
    std::puts(german ? "consumerquick: ok (German texts)" : "consumerquick: ok");
    return 0;
}
