#pragma once

#include <QChar>
#include <QString>

// The default filter flags of the settings row (column FILTROS): one
// character per position, numbered from 1. Positions 1 to 25 are the options
// the settings window shows and rewrites as a whole; 26 to 29 are kept as
// stored. A flag is set only when its character is 'S'; a missing character
// reads as not set. Position 20 holds the proposed debit/credit: 'C' credit,
// anything else debit.
class Filtros
{
public:
    // Named after the settings window's control for each position.
    enum Posicao {
        DataMovimento = 1,          // period by movement date (radio with 2)
        DataEfetivacao,             // ... by effective date
        ValorPrevisto,              // values by planned value (radio with 4)
        ValorRealizado,             // ... by realised value
        VoltarConfiguracaoMovimentoEfetivacaoPrevistoRealizado, // 1-4 return after a query (radio with 6)
        ManterConfiguracaoMovimentoEfetivacaoPrevistoRealizado,
        PeriodoAnterior,            // description words filter the previous period
        PeriodoAtual,               // description words filter the current period
        VoltarConfiguracaoConsiderarFiltros, // 7-8 return after a query (radio with 10)
        ManterConfiguracaoConsiderarFiltros,
        ComSaldoAnterior,           // the query computes a previous balance
        Credito,                    // credit entries are listed
        Baixados,                   // posted entries are listed
        NaoBaixados,                // not-posted entries are listed
        Debito,                     // debit entries are listed
        ConsiderarNaoBaixadosNoSaldoAnterior,
        ConsiderarNaoBaixadosNoSaldoAtual,
        VoltarConfiguracaoComSaldoAnterior, // 11-17 return after a query (radio with 19)
        ManterConfiguracaoComSaldoAnterior,
        MovimentoDebCre,            // 'C' or 'D': proposed for a new entry
        VoltarConfiguracaoDebCred,  // 20 returns after a new entry (radio with 22)
        ManterConfiguracaoDebCred,
        BaixadoSimNao,              // 'S': a new entry is proposed as posted
        VoltarConfiguracaoBaixar,   // 23 returns after a new entry (radio with 25)
        ManterConfiguracaoBaixar,
    };

    static constexpr int Tamanho = 29;
    static constexpr int PosicoesDaConfiguracao = 25;

    // What the schema upgrade writes into a new column.
    static QString padrao();

    Filtros() = default;
    explicit Filtros(const QString &texto) : m_texto(texto) {}

    QString texto() const { return m_texto; }

    // The character at a position counted from 1; a null QChar when missing.
    QChar caractere(int posicao) const;
    // The flag at a position is 'S'.
    bool ligado(Posicao posicao) const { return caractere(posicao) == u'S'; }
    // Position 20 proposes credit.
    bool creditoPadrao() const { return caractere(MovimentoDebCre) == u'C'; }

    // Writes 'S' or 'N' at a position; missing positions before it become 'N'.
    void define(Posicao posicao, bool ligado);
    // Writes a character at a position, as define does.
    void defineCaractere(int posicao, QChar caractere);

    // The first 25 characters: what the settings window compares and rewrites.
    QString configuracao() const { return m_texto.left(PosicoesDaConfiguracao); }

    // What the settings window stores: its 25 characters followed by
    // positions 26 to 29 exactly as stored (none when the stored text is
    // shorter).
    static QString paraGravar(const QString &configuracao, const QString &armazenado);

    // The characters the settings window writes for its two combo boxes:
    // position 20 takes the first letter of the debit/credit word ('D' when
    // there is none); position 23 the first letter of the yes/no word, with
    // 'Y' and 'O' (YES, OUI) written as 'S' ('N' when there is none).
    static QChar letraDebitoCredito(const QString &textoCombo);
    static QChar letraBaixado(const QString &textoCombo);

private:
    QString m_texto;
};
