#pragma once

#include "periodquery/consultaperiodo.h"
#include "periodquery/instrucaosql.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

class ClientDataSet;
class SingleQuery;

// A code edit of the filter read as a whole number of 32 bits, outer
// blanks allowed; the number goes to valor when it is one (valor may be
// null).
bool CodigoInteiro32(const QString &texto, int *valor);

// The codes of the filter as numbers, once the checks passed.
struct CodigosFiltro
{
    int contaInicial = 0, contaFinal = 0;
    bool comSubcategoria = false;  // the initial subcategory edit is not blank
    int subCategoriaInicial = 0, subCategoriaFinal = 0;
    bool comCategoria = false;
    int categoriaInicial = 0, categoriaFinal = 0;
};

class MontadorSql;
// The account range, "MOVIMENTO.MOV_CODCON between :a and :b ".
void FaixaContasSql(MontadorSql &m, const CodigosFiltro &c);
// The subcategory and category ranges, each when its initial code is given,
// each led by "and ".
void FaixasClassificacaoSql(MontadorSql &m, const CodigosFiltro &c);

// A check of the filter that failed: its message (in the language asked)
// and the object name of the control that gets the focus.
struct ChecagemFiltro
{
    bool ok = true;
    int ordem = 0;     // 1 to 6 by the table of checks; 7 a code that is no whole number
    QString mensagem;
    QString foco;
};

// The first check, made before anything else of the query changes: an
// alternative word without a word that must occur.
ChecagemFiltro ChecaPalavrasOu(const ConsultaAtual::Filtro &filtro, const QString &idioma);

// Completes half-filled ranges as the query does before its checks: a blank
// or "0" final account takes the initial one; a blank initial subcategory or
// category with a final one takes the register's first code, a final "0"
// takes the initial one.
void CompletaFaixas(ConsultaAtual::Filtro &filtro, const QString &primeiraSubCategoria,
                    const QString &primeiraCategoria);
// "S" when both codes are blank or their texts differ, else "N".
QString VariosCodigos(const QString &inicial, const QString &final);

// Checks 2 to 6 in their order, converting the codes on the way: a code
// that is no whole number of 32 bits is refused like a check, with the
// conversion's message, the focus on its edit. codigos is filled when every
// check passed.
ChecagemFiltro ChecaFiltro(const ConsultaAtual::Filtro &filtro, const QString &idioma, CodigosFiltro *codigos);

// A code compared the way the subcategory and category ranges are: left
// padded with "0" to 50 characters.
QString CodigoComparavel(const QString &codigo);

// The previous balance (one row of CREDITO and DEBITO) of the entries
// before the period, on the value basis asked (planned or realised).
InstrucaoSql MontaSqlSaldoAnterior(const ConsultaAtual::Filtro &filtro, const CodigosFiltro &codigos,
                                   bool todasContas, bool valorPrevisto);
// The listing without its order; the yes and no words of the posted column
// in the language asked.
InstrucaoSql MontaSqlConsulta(const ConsultaAtual::Filtro &filtro, const CodigosFiltro &codigos, bool todasContas,
                              const QString &idioma);
// The listing's order: the date of the basis, then the entry's number.
QString OrdemSqlConsulta(bool porDataMovimento);
