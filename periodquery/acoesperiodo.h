#pragma once

#include "entries/duplicacao.h"
#include "periodquery/editorperiodo.h"

#include <QList>
#include <QString>
#include <QStringList>

class ClientDataSet;
class TdmPrincipal;

// The period query's actions on its listed entries, without its window:
// post or unpost, delete, delete the pictures and duplicate the entries
// chosen by their numbers (MOV_SEQUE). Each action runs in one transaction:
// when the database refuses any of its writes nothing of it stays (the
// entry counter included) and the database's text comes back in erro.
// Each write finds the entry as the listing read it (number, date, account
// and description): when any entry is no longer the one read (another
// desktop renumbered, changed or deleted it) nothing of the action stays
// and erro asks for the query again. Nothing is written into an entry to
// mark it for an action: the numbers are kept in memory. The caller runs
// the listing again afterwards.
namespace AcoesPeriodo {

// Every number the listing holds, in its walk order.
QList<qint64> SequenciasListadas(const ClientDataSet *listagem);
// The numbers of the listed rows with a picture, among those given.
QList<qint64> SequenciasComImagem(const ClientDataSet *listagem, const QList<qint64> &sequencias);

// MOV_BAIXADO 'S' (baixa) or 'N'. An entry whose MOV_BAIXADO another
// desktop changed since the read is left as it is, its number in deixados.
bool AlteraBaixado(TdmPrincipal *dm, const ClientDataSet *listagem, const QList<qint64> &sequencias, bool baixa,
                   const QString &idioma, QString *erro, QList<qint64> *deixados = nullptr);
// Deletes the entries and lowers the entry counter to the highest number
// left, in the same transaction.
bool Exclui(TdmPrincipal *dm, const ClientDataSet *listagem, const QList<qint64> &sequencias, const QString &idioma,
            QString *erro);
// Empties the four pictures and their four notes of the entries.
bool ExcluiImagens(TdmPrincipal *dm, const ClientDataSet *listagem, const QList<qint64> &sequencias,
                   const QString &idioma, QString *erro);

// Copies the entries, in the order given, through the editor's save in
// mode "D": each source fills the editor (its account, codes, description,
// values, D/C and observation; not posted) and passes the editor's checks,
// or gets no copy and its message is kept in recusas. The copies take the
// dialog's dates and, where given, its values, and are numbered from
// SEQ_MOVIMENTO + 1. The sources are not changed.
struct ResultadoDuplicacao
{
    bool ok = true;
    QString erro;
    QStringList recusas;            // the checks' messages, in order
    QList<qint64> numeros;          // the copies made
    bool recalculaSaldoAnterior = false;  // a copy lies before the period
};
ResultadoDuplicacao Duplica(TdmPrincipal *dm, ClientDataSet *listagem, const QList<qint64> &sequencias,
                            const Duplicacao::Escolha &escolha, bool porDataMovimento, const QDate &dataInicial,
                            const EditorPeriodo::Pesquisador &pesquisa, const QString &idioma);

} // namespace AcoesPeriodo

// "P" while the print dialog was opened by the period query's spreadsheet
// button (it then offers only the spreadsheet); emptied when it closes.
extern QString ModoSomenteExcel;
