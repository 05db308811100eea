#pragma once

#include "core/relcadastros.h"

#include <QString>

class ClientDataSet;

// The spreadsheet of one register in the common sheet layout: the logo,
// the header text, the report name and the sort order, the headings of
// code, name and observation, a row per record in the dataset's current
// order, and the count line.
class PlanilhaCadastro
{
public:
    PlanilhaCadastro(const ClientDataSet *dados, const ContextoCadastro &contexto);

    // Writes the file (under a temporary name, renamed when complete).
    // False with erro() when it could not be written; the target is then
    // left as it was.
    bool grava(const QString &arquivo);
    QString erro() const { return m_erro; }
    // Records written by the last grava().
    int registros() const { return m_registros; }

    static constexpr int QuantidadeTracos = 200;

private:
    const ClientDataSet *m_dados;
    ContextoCadastro m_contexto;
    QString m_erro;
    int m_registros = 0;
};
