#pragma once

#include "receipts/relacaorecibos.h"
#include "receipts/relrelacaorecibos.h"

#include <QString>

// The spreadsheet of the receipt listing: the common frame (logo, header
// text, title, sort order, a rule), the three filter lines between rules,
// the headings, a row per receipt from row 12 (number, date and amount as
// numeric cells that show the listing's texts) and the count.
class PlanilhaRecibos
{
public:
    PlanilhaRecibos(const RelacaoRecibos::Relacao &relacao, const ContextoRelacaoRecibos &contexto);

    // Writes the file (under a temporary name, renamed when complete).
    // False with erro() when it could not be written; the target is then
    // left as it was.
    bool grava(const QString &arquivo);
    QString erro() const { return m_erro; }
    // Receipts written by the last grava().
    int registros() const { return m_registros; }

    static constexpr int QuantidadeTracos = 200;
    static constexpr int PrimeiraLinhaDados = 11; // row 12 of the sheet

private:
    const RelacaoRecibos::Relacao &m_relacao;
    ContextoRelacaoRecibos m_contexto;
    QString m_erro;
    int m_registros = 0;
};
