#pragma once

#include <QImage>
#include <QSize>

// The marker of a row with images in the grids and printed listings: a
// small picture frame, sky over a green hill with a sun, on a transparent
// ground. The frame fills the width and up to 13 rows of the height,
// centred; the hill and the sun stand at the same places from its top left.
QImage MarcadorImagem(const QSize &tamanho);
