#pragma once

#include "entries/leitorofx.h"

#include <QList>
#include <QString>

class TdmPrincipal;

// The bank reconciliation without its window: the checks before a
// statement is read, the reading of the file, the texts of its outcome,
// the mark-all caption rule and the writing of the marked transactions as
// posted entries of one account.
namespace ImportacaoOFX {

// The import's checks on the account text and the path, in their order.
enum class Verificacao { Aceita, ContaVazia, ArquivoNaoEncontrado, ArquivoInvalido };
// An empty account text; no file under the path as typed (a folder is no
// file); no ".OFX" anywhere in the upper-cased path ("maio.OFX.txt" passes).
Verificacao VerificaImportacao(const QString &conta, const QString &caminho);

// Reads the statement of a file: a file over LeitorOFX::TamanhoMaximo is
// refused before it is read. nao lido: the file could not be opened.
LeitorOFX::Leitura LeArquivo(const QString &caminho, bool *naoLido = nullptr);

// The message of a failed reading in a language: "Arquivo Inválido" and
// "\r" followed by "linha N" (the file's line), or by "> 16 MB".
QString MensagemLeitura(const LeitorOFX::Leitura &leitura, const QString &idioma);

// Whether a caption is the mark-all caption of any of the five languages.
bool LegendaMarcaTodos(const QString &legenda);

// The account: looked up by its code, bound.
enum class SituacaoConta { Cadastrada, NaoCadastrada, Erro };
SituacaoConta ProcuraConta(TdmPrincipal *dm, int conta, QString *nome, QString *erro);

// The reconciliation: rows 0 of CATEGORIA and SUBCATEGORIA when missing
// (named in the language), one posted entry per transaction (its date as
// movement and effective date, category and subcategory 0, the memo, the
// amount as planned and realised value, D or C) numbered from SEQ_MOVIMENTO
// + 1, and the counter, in one transaction of bound INSERTs; the entry
// table is not read. The account must be registered. On any failure
// nothing is written and the counter stays; erro holds the database's text.
enum class Conciliacao { Gravada, NadaMarcado, ContaNaoCadastrada, Falhou };
Conciliacao Concilia(TdmPrincipal *dm, int conta, const QList<LeitorOFX::Transacao> &marcadas,
                     const QString &idioma, QString *erro, QList<qint64> *numeros = nullptr);

} // namespace ImportacaoOFX
