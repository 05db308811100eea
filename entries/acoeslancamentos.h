#pragma once

#include "entries/duplicacao.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class ClientDataSet;
class TdmPrincipal;

// The entry form's actions on the entries of its list, without its window:
// delete, post or unpost, and duplicate the entries chosen by their numbers
// (MOV_SEQUE). Each action writes in one transaction: when the database
// refuses any of its writes nothing of it stays, the list and the settings
// row are read again, and the database's text comes back in erro (empty
// when the user was already told). Nothing is written into an entry to mark
// it for an action. The list is the entry form's (cds_MovimentoCadastra)
// unless another one holding the entries is handed.
namespace AcoesLancamentos {

// The numbers of the rows (walk order positions) of the list, in walk order.
QList<qint64> SequenciasDasLinhas(const ClientDataSet *lista, const QSet<int> &linhas);

// Deletes the entries and lowers the entry counter to the highest number
// left (ExcluiuMovimento, AjustaSequencialMovimento), all in one
// transaction. After it, the row that followed the last one deleted is
// current.
bool Exclui(TdmPrincipal *dm, const QList<qint64> &sequencias, QString *erro, ClientDataSet *lista = nullptr);

// Posts (baixa) or unposts the entries: MOV_BAIXADO 'S' or 'N' and, with
// mudaPalavra, the list's shown word (the language's yes or no) without
// reading the list again.
bool AlteraBaixado(TdmPrincipal *dm, const QList<qint64> &sequencias, bool baixa, bool mudaPalavra,
                   const QString &idioma, QString *erro, ClientDataSet *lista = nullptr);

// Duplicates the entries, in the order given, each by the entry form's save
// in duplicate mode: numbered from SEQ_MOVIMENTO + 1, with the chosen dates
// and values, the entry's account, codes, description, D/C, pictures and
// notes, the observation trimmed and in upper case, never posted. A copy
// the save's checks refuse is not made and its message is kept in recusas;
// the others are made. The entries copied are not changed.
struct ResultadoDuplicacao
{
    bool ok = true;
    QString erro;
    QStringList recusas;       // the save checks' messages, in order
    QList<qint64> numeros;     // the copies made
};
ResultadoDuplicacao Duplica(TdmPrincipal *dm, const QList<qint64> &sequencias, const Duplicacao::Escolha &escolha,
                            const QString &idioma);

} // namespace AcoesLancamentos
