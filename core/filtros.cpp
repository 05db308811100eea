/*
 * Reads and writes the settings row's flag string by position counted from 1, padding it with 'N'
 * when a write lands past its end, and turns the settings window's combo texts into the letters
 * stored at positions 20 and 23.
 */
#include "core/filtros.h"

QString Filtros::padrao()
{
    return QStringLiteral("SNNSSNSSSNSSSSSSSSNDSNNSNJBJJ");
}

QChar Filtros::caractere(int posicao) const
{
    if (posicao < 1 || posicao > m_texto.size())
        return QChar();
    return m_texto.at(posicao - 1);
}

void Filtros::define(Posicao posicao, bool ligado)
{
    defineCaractere(posicao, ligado ? u'S' : u'N');
}

void Filtros::defineCaractere(int posicao, QChar caractere)
{
    if (posicao < 1)
        return;
    // A write past the end pads first: "SN" written at position 5 becomes "SNNN" plus the
    // character, so no position is ever left missing before it.
    if (m_texto.size() < posicao)
        m_texto = m_texto.leftJustified(posicao - 1, u'N') + caractere;
    else
        m_texto[posicao - 1] = caractere;
}

QString Filtros::paraGravar(const QString &configuracao, const QString &armazenado)
{
    return configuracao.left(PosicoesDaConfiguracao) + armazenado.mid(PosicoesDaConfiguracao, 4);
}

QChar Filtros::letraDebitoCredito(const QString &textoCombo)
{
    const QString t = textoCombo.trimmed();
    return t.isEmpty() ? QChar(u'D') : t.at(0).toUpper();
}

QChar Filtros::letraBaixado(const QString &textoCombo)
{
    const QString t = textoCombo.trimmed();
    if (t.isEmpty())
        return u'N';
    const QChar letra = t.at(0).toUpper();
    return letra == u'Y' || letra == u'O' ? QChar(u'S') : letra;
}
