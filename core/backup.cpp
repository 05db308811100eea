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

QList<ClientDataSet *> conjuntos(TdmPrincipal *dm)
{
    return {dm->cds_ContaCadastra, dm->cds_CategoriaCadastra, dm->cds_SubCategoriaCadastra,
            dm->cds_MovimentoCadastra, dm->cds_MovimentoConsulta, dm->cds_Pesquisa, dm->cds_Parametros,
            dm->cds_SaldoContas, dm->cds_TodoMovimentoCadastrado, dm->cds_Resumos, dm->cds_ReciboCadastro,
            dm->cds_ImportacaoOFX, dm->cds_CorrigeSequencial};
}

bool copia(const QString &origem, OutputFile &saida, QString &motivo)
{
    QFile de(origem);
    if (!de.open(QIODevice::ReadOnly)) {
        motivo = origem + QStringLiteral(": ") + de.errorString();
        return false;
    }
    QFile para(saida.temporaryPath());
    if (!para.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        motivo = saida.temporaryPath() + QStringLiteral(": ") + para.errorString();
        return false;
    }
    QByteArray bloco;
    while (!de.atEnd()) {
        bloco = de.read(1 << 20);
        if (bloco.isEmpty() && de.error() != QFileDevice::NoError) {
            motivo = origem + QStringLiteral(": ") + de.errorString();
            return false;
        }
        if (para.write(bloco) != bloco.size()) {
            motivo = saida.targetPath() + QStringLiteral(": ") + para.errorString();
            return false;
        }
    }
    if (!para.flush()) {
        motivo = saida.targetPath() + QStringLiteral(": ") + para.errorString();
        return false;
    }
    para.close();
    if (para.size() != de.size()) {
        motivo = saida.targetPath() + QStringLiteral(": incomplete copy");
        return false;
    }
    return true;
}

} // namespace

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
        if (cds->state() != ClientDataSet::State::Browse || cds->changeCount() > 0) {
            r.motivo = cds->objectName() + QStringLiteral(": changes not saved");
            return r;
        }
        abertos.append(cds);
    }
    const QString destino = ArquivoDestino(pasta);
    if (QFileInfo(destino).canonicalFilePath() == QFileInfo(origem).canonicalFilePath()) {
        r.motivo = destino + QStringLiteral(": the database itself");
        return r;
    }

    // The engine writes the file until the connection is closed.
    for (ClientDataSet *cds : abertos)
        cds->close();
    db.close();

    {
        OutputFile saida(destino);
        if (!saida.isValid())
            r.motivo = saida.errorString();
        else if (copia(origem, saida, r.motivo) && !saida.commit())
            r.motivo = saida.errorString();
        else if (r.motivo.isEmpty())
            r.situacao = Resultado::Feito;
    }

    if (!db.open()) {
        r.situacao = Resultado::Recusado;
        r.motivo += (r.motivo.isEmpty() ? QString() : QStringLiteral("\r")) + db.lastError().text();
        return r;
    }
    for (ClientDataSet *cds : abertos) {
        if (!cds->open()) {
            r.situacao = Resultado::Recusado;
            r.motivo += (r.motivo.isEmpty() ? QString() : QStringLiteral("\r")) + cds->lastError();
        }
    }
    return r;
}

} // namespace Backup
