// The Qt Quick guide's host program, quoted by the README.
#include <QGuiApplication>
#include <QQmlApplicationEngine>

//! [main]
int main(int argc, char **argv)
{
    // The name chooses the data folder, and with it the bookmark file.
    QCoreApplication::setApplicationName(QStringLiteral("velbookmarks-quickguide"));
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    // Where the package installed the module "VelBookmarks".
    engine.addImportPath(QStringLiteral(VEL_QML_IMPORT_PATH));
    engine.load(QUrl(QStringLiteral("qrc:/quickguide/Main.qml")));
    return engine.rootObjects().isEmpty() ? 1 : app.exec();
}
//! [main]
