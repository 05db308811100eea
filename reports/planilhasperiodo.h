#pragma once

#include "reports/consultaimpressa.h"

#include <QString>

#include <functional>

// The two spreadsheets of the period query's print dialog, written cell by
// cell as .xlsx: the listing (columns A to H) and the planned-versus-
// realised comparison (A to K). Both share the heading block (logo, header
// text, title with the period, the options, the sort caption, the ranges
// line and the words line); amounts, codes and dates are numeric and date
// cells that show the texts the screen shows.

// --- texts of the heading block, window-free ---------------------------------------------
// The ranges line: accounts, where the words apply, subcategories and
// categories, the pieces apart by 80 blanks.
QString LinhaFaixasPlanilha(const ContextoImpressao &contexto);
// The words line: the three word groups, each always written, 80 blanks apart.
QString LinhaPalavrasPlanilha(const ConsultaAtual::Filtro &filtro, const QString &idioma);
// The length of the shortest decimal text of an amount ("1234,5" for
// 1.234,50; "0" for zero).
int ComprimentoDecimal(qint64 centavos);
// The listing's totals text: debit label, blanks, debit sum, blanks, credit
// label, blanks, credit sum, blanks, balance label, credits minus debits.
QString TextoTotaisPlanilha(qint64 debitos, qint64 creditos, const QString &idioma);
// The yes-word of column E for a row's BAIXADO word: the language's when
// the word starts with "S", "Y" or "O"; else empty.
QString SimPlanilha(const QString &baixado, const QString &idioma);

using ProgressoPlanilha = std::function<void(int feitos, int total, bool visivel)>;

class PlanilhaPeriodo
{
public:
    enum class Tipo { Lancamentos, PrevistoRealizado };
    // The comparison reads consulta.saldos (SaldosDaConsulta).
    PlanilhaPeriodo(Tipo tipo, const ConsultaImpressa &consulta);

    // Told at the start, at every row and at the end (hidden).
    ProgressoPlanilha progresso;

    // Writes the file under a temporary name and renames it when complete.
    // False with erro() when it could not be written; the target is then
    // left as it was.
    bool grava(const QString &arquivo);
    QString erro() const { return m_erro; }

    static constexpr int TracosLancamentos = 250;
    static constexpr int TracosPrevistoRealizado = 315;

private:
    Tipo m_tipo;
    const ConsultaImpressa &m_consulta;
    QString m_erro;
};
