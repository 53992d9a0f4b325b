// The reference of a second start in the start-up benchmark: a plain hand-over
// to the running program, a QCoreApplication and a QLocalSocket that asks the
// program's server (named by KELVARA_BENCH_SERVER) to show its window and
// ends once it has. Exit status 0 when the program answered.

#include <QByteArray>
#include <QCoreApplication>
#include <QLocalSocket>
#include <QString>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QLocalSocket socket;
    socket.connectToServer(qEnvironmentVariable("KELVARA_BENCH_SERVER"));
    if (!socket.waitForConnected(5000)) return 1;
    socket.write("show\n");
    if (!socket.waitForBytesWritten(5000)) return 1;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(5000)) return 1;
    }
    return socket.readLine(64) == "shown\n" ? 0 : 1;
}
