/*
 * Copies the database file into the backup folder. Faz refuses a folder that is not there, a
 * server database, an open transaction, unsaved dataset changes or a destination that is the
 * database itself. It then closes the open datasets and the connection and copies through
 * OutputFile's temporary file with CopiaArquivo, which reads and writes in 1 MiB blocks and
 * flushes with fsync. It reopens the connection and the datasets that were open. The reason for
 * each failure is collected in Resultado::motivo, joined by "\r".
 */
#include "core/backup.h"

#include "core/dmprincipal.h"
#include "platform/clientdataset.h"
#include "platform/outputfile.h"
#include "platform/transactionguard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Backup {

QString Pasta(const QString &armazenada)
{
    return armazenada.trimmed();
}

QString ArquivoDestino(const QString &pasta)
{
    return QDir(pasta).filePath(QLatin1String(NomeArquivo));
}

namespace {

// These datasets are checked for unsaved changes and, if open, closed and reopened around the
// copy.
QList<ClientDataSet *> conjuntos(TdmPrincipal *dm)
{
    return {dm->cds_ContaCadastra, dm->cds_CategoriaCadastra, dm->cds_SubCategoriaCadastra,
            dm->cds_MovimentoCadastra, dm->cds_MovimentoConsulta, dm->cds_Pesquisa, dm->cds_Parametros,
            dm->cds_SaldoContas, dm->cds_TodoMovimentoCadastrado, dm->cds_Resumos, dm->cds_ReciboCadastro,
            dm->cds_ImportacaoOFX, dm->cds_CorrigeSequencial};
}

QString erroDoSistema(const QString &caminho, int numero)
{
    return caminho + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(numero));
}

} // namespace

bool CopiaArquivo(const QString &origem, const QString &destino, QString *motivo, const QString &nomeDestino)
{
    // Plain system calls: a short write on a full disk reports its own
    // reason, which a buffered file would lose.
    const QString mostrado = nomeDestino.isEmpty() ? destino : nomeDestino;
    // O_CLOEXEC keeps the descriptors out of any child process.
    const int de = ::open(QFile::encodeName(origem).constData(), O_RDONLY | O_CLOEXEC);
    if (de < 0) {
        *motivo = erroDoSistema(origem, errno);
        return false;
    }
    // Without O_CREAT the destination must already exist; Faz passes OutputFile's temporary path.
    const int para = ::open(QFile::encodeName(destino).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (para < 0) {
        *motivo = erroDoSistema(destino, errno);
        ::close(de);
        return false;
    }
    const auto falha = [&](const QString &caminho) {
        *motivo = erroDoSistema(caminho, errno);
        ::close(de);
        ::close(para);
        return false;
    };
    std::vector<char> bloco(1 << 20);
    for (;;) {
        // EINTR, a call cut short by a signal, is retried instead of treated as a failure.
        const ssize_t lidos = ::read(de, bloco.data(), bloco.size());
        if (lidos < 0) {
            if (errno == EINTR)
                continue;
            return falha(origem);
        }
        if (lidos == 0)
            break;
        // Handles short writes. For example, a 1,048,576-byte read written 600,000 bytes at first
        // writes the remaining 448,576 from offset 600,000.
        for (ssize_t feito = 0; feito < lidos;) {
            const ssize_t n = ::write(para, bloco.data() + feito, size_t(lidos - feito));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return falha(mostrado);
            }
            // A write of zero bytes is reported with ENOSPC, giving the disk-full reason.
            if (n == 0) {
                errno = ENOSPC;
                return falha(mostrado);
            }
            feito += n;
        }
    }
    // EINVAL, a file that does not support syncing, is accepted.
    if (::fsync(para) != 0 && errno != EINVAL)
        return falha(mostrado);
    ::close(de);
    // A write error can surface only when the file is closed, so close's result is checked as
    // well.
    if (::close(para) != 0) {
        *motivo = erroDoSistema(mostrado, errno);
        return false;
    }
    return true;
}

Resultado Faz(TdmPrincipal *dm, const QString &pastaArmazenada)
{
    Resultado r;
    const QString pasta = Pasta(pastaArmazenada);
    if (pasta.isEmpty() || !QFileInfo(pasta).isDir()) {
        r.situacao = Resultado::PastaInexistente;
        return r;
    }
    QSqlDatabase db = dm->database();
    const QString origem = db.databaseName();
    // For example, "host:/dados/X.FDB" is taken as a server database, while "/dados/X.FDB" is
    // taken as a local file.
    const bool remoto = origem.contains(QLatin1Char(':')) && !origem.startsWith(QLatin1Char('/'));
    if (remoto) {
        r.motivo = origem + QStringLiteral(": database on a server, not a file here");
        return r;
    }
    if (TransactionGuard::activeOn(dm->connectionName())) {
        r.motivo = QStringLiteral("a transaction is in progress");
        return r;
    }
    QList<ClientDataSet *> abertos;
    for (ClientDataSet *cds : conjuntos(dm)) {
        if (!cds->isActive())
            continue;
        // A dataset being edited or holding unapplied changes stops the backup before anything has
        // been closed.
        if (cds->state() != ClientDataSet::State::Browse || cds->changeCount() > 0) {
            r.motivo = cds->objectName() + QStringLiteral(": changes not saved");
            return r;
        }
        abertos.append(cds);
    }
    const QString destino = ArquivoDestino(pasta);
    // A destination that does not exist yet has an empty canonical path, so it never matches the
    // database.
    if (QFileInfo(destino).canonicalFilePath() == QFileInfo(origem).canonicalFilePath()) {
        r.motivo = destino + QStringLiteral(": the database itself");
        return r;
    }

    // The engine writes the file until the connection is closed.
    for (ClientDataSet *cds : abertos)
        cds->close();
    // Only the datasets that were active are closed and later reopened.
    db.close();

    {
        OutputFile saida(destino);
        // The copy holds every entry and the users' password hashes: no
        // one reads it who cannot read the database.
        struct stat st;
        // Masking with 0777 keeps the read, write and execute bits and drops the special ones.
        if (::stat(QFile::encodeName(origem).constData(), &st) == 0)
            saida.setPermissions(st.st_mode & 0777);
        // If the copy fails, CopiaArquivo has already filled motivo and commit is skipped. Feito
        // is set only when no step gave a reason.
        if (!saida.isValid())
            r.motivo = saida.errorString();
        else if (CopiaArquivo(origem, saida.temporaryPath(), &r.motivo, saida.targetPath()) && !saida.commit())
            r.motivo = saida.errorString();
        else if (r.motivo.isEmpty())
            r.situacao = Resultado::Feito;
    }

    // Failing to reconnect makes the result Recusado even after a finished copy, with the reason
    // after any earlier one.
    if (!db.open()) {
        r.situacao = Resultado::Recusado;
        r.motivo += (r.motivo.isEmpty() ? QString() : QStringLiteral("\r")) + db.lastError().text();
        return r;
    }
    // Each dataset that fails to reopen adds its own reason, and the loop goes on with the rest.
    for (ClientDataSet *cds : abertos) {
        if (!cds->open()) {
            r.situacao = Resultado::Recusado;
            r.motivo += (r.motivo.isEmpty() ? QString() : QStringLiteral("\r")) + cds->lastError();
        }
    }
    return r;
}

} // namespace Backup
