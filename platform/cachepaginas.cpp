/*
 * Sets a database's page buffers by attaching once through the Firebird client library with a
 * parameter block that asks for them, then detaching at once. The library is opened with dlopen
 * and its entry points are looked up by name. acrescenta builds each item of the block, and
 * textoDoStatus turns a failed attach's status vector into text. Every path that opened the
 * library closes it again.
 */
#include "platform/cachepaginas.h"

#include <QByteArray>

#include <dlfcn.h>

#include <cstdint>

namespace {

// The few pieces of the engine's client interface this needs (ibase.h of
// Firebird 3 on a 64-bit system); the client library is the one the
// database driver has loaded already.
using IscStatus = intptr_t;
using IscHandle = unsigned int;
using AttachFn = IscStatus (*)(IscStatus *, short, const char *, IscHandle *, short, const char *);
using DetachFn = IscStatus (*)(IscStatus *, IscHandle *);
using InterpretFn = int (*)(char *, unsigned int, const IscStatus **);

constexpr char DpbVersion1 = 1;
constexpr char DpbUserName = 28;
constexpr char DpbPassword = 29;
constexpr char DpbSetPageBuffers = 61;

// Each item is written as its code, a one-byte length, then the value's bytes.
void acrescenta(QByteArray &dpb, char item, const QByteArray &valor)
{
    dpb.append(item);
    dpb.append(char(valor.size()));
    dpb.append(valor);
}

// fb_interpret moves p along the status vector and returns the length of each message it writes,
// and the loop joins those messages with spaces. When the entry point is missing, only the
// vector's second word is shown, as a number.
QString textoDoStatus(InterpretFn interpreta, const IscStatus *status)
{
    QString texto;
    if (!interpreta)
        return QStringLiteral("engine error %1").arg(qint64(status[1]));
    char linha[512];
    const IscStatus *p = status;
    while (interpreta(linha, sizeof linha, &p) > 0)
        texto += (texto.isEmpty() ? QString() : QStringLiteral(" ")) + QString::fromLocal8Bit(linha);
    return texto;
}

} // namespace

bool DefinePaginasCache(const QString &database, const QString &usuario, const QString &senha, int paginas,
                        QString *erro)
{
    void *cliente = dlopen("libfbclient.so.2", RTLD_NOW);
    if (!cliente) {
        *erro = QString::fromLocal8Bit(dlerror());
        return false;
    }
    const auto attach = reinterpret_cast<AttachFn>(dlsym(cliente, "isc_attach_database"));
    const auto detach = reinterpret_cast<DetachFn>(dlsym(cliente, "isc_detach_database"));
    const auto interpreta = reinterpret_cast<InterpretFn>(dlsym(cliente, "fb_interpret"));
    // fb_interpret is optional because textoDoStatus falls back to the error code without it.
    if (!attach || !detach) {
        *erro = QStringLiteral("libfbclient.so.2: isc_attach_database not found");
        dlclose(cliente);
        return false;
    }
    QByteArray dpb(1, DpbVersion1);
    acrescenta(dpb, DpbUserName, usuario.toUtf8());
    acrescenta(dpb, DpbPassword, senha.toUtf8());
    // The buffer count goes as four bytes, least significant first: 2048 becomes 00 08 00 00.
    QByteArray valor(4, '\0');
    for (int i = 0; i < 4; ++i)
        valor[i] = char((unsigned(paginas) >> (8 * i)) & 0xff);
    acrescenta(dpb, DpbSetPageBuffers, valor);

    const QByteArray nome = database.toLocal8Bit();
    IscStatus status[20] = {};
    IscHandle banco = 0;
    // The attach counts as done only when the call returns zero and the vector's second word is
    // also zero.
    bool ok = attach(status, short(nome.size()), nome.constData(), &banco, short(dpb.size()), dpb.constData()) == 0
              && status[1] == 0;
    if (!ok) {
        *erro = textoDoStatus(interpreta, status);
    } else {
        IscStatus fim[20] = {};
        detach(fim, &banco);
    }
    dlclose(cliente);
    return ok;
}
