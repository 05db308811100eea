#pragma once

#include "reports/consultaimpressa.h"

#include "platform/report/report.h"

#include <QImage>

// The period listing: A4 landscape, the frame of the period query's forms
// with the previous balance on the word line, one row per listed entry in
// grid order (date by the query's date basis, subcategory, category, image
// marker, description, posted marker, debit or credit, the stored running
// balance), then the count, the period's totals and the current balance as
// the query shows them.
class TfrmRelMovimentoConsultaPeriodo
{
public:
    explicit TfrmRelMovimentoConsultaPeriodo(const ConsultaImpressa &consulta);
    TfrmRelMovimentoConsultaPeriodo(const TfrmRelMovimentoConsultaPeriodo &) = delete;
    TfrmRelMovimentoConsultaPeriodo &operator=(const TfrmRelMovimentoConsultaPeriodo &) = delete;

    Report qrp_RelMovimentoConsultaPeriodo;

private:
    const ConsultaImpressa &m_consulta;
};

// Where the listing's description column ends, a little before the posted
// marker at 725.
inline constexpr qreal BordaDescricaoListagem = 721;

// The small pictures of the period forms' rows, 17 x 17.
QImage MarcadorBaixado(const QColor &fundo);
// A row counts as posted when its yes-or-no word is a yes-word of any language.
bool LinhaBaixada(const QString &baixado);
