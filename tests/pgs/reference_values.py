#!/usr/bin/env python3
"""Independent reference values for the planetary stage tests, from the textbook formulas.

Run: python3 tests/pgs/reference_values.py
"""
from math import cos, tan, atan, acos, sin, pi, sqrt, radians, log10

def inv(a):
    return tan(a) - a

AN = radians(20)

def kstar_design(zZ, zP, zH, p, beta, K, bd1, TZ, nZ):
    TZm = TZ / p
    TP = zP * TZm / zZ
    if zP < zZ:
        u = zZ / zP
        d1 = ((u + 1) * 2000 * TP / K / bd1 / u) ** (1 / 3)
        mn = cos(abs(beta)) * d1 / zP
    else:
        u = zP / zZ
        d1 = ((u + 1) * 2000 * TZm / K / bd1 / u) ** (1 / 3)
        mn = cos(abs(beta)) * d1 / zZ
    adZP = (zZ + zP) * mn / (2 * cos(beta))
    adPH = (zP + zH) * mn / (2 * cos(beta))
    a = (adZP - adPH) / 2
    print("K*: d1 %.6f m_n %.6f a %.6f b %.4f/%.4f/%.4f" % (d1, mn, a, d1 * bd1 + .2, d1 * bd1 + .2, d1 * bd1 + .6))
    TH = -zH * TZ / zZ
    TS = (1 - zH / zZ) * TZ
    nS = nZ / (1 - zH / zZ)
    nP = (1 - 1 / (1 - zH / zZ)) * (-zZ / zP) * nZ
    print("   T_H %.6f T_S %.6f T_stat %.6f n_S %.6f n_P %.6f T_P %.6f" % (TH, TS, 1.6 * TZ, nS, nP, TP))
    return mn, a

def centre_design(zZ, zP, zH, p, beta, a, bd1, TZ):
    cb = cos(beta)
    mZP = cb * 2 * a / (zZ + zP)
    mPH = cb * (-2 * a) / (zP + zH)
    mn = (mZP + mPH) / 2
    d1 = min(zZ, zP) * mn / cb
    at = atan(tan(AN) / cb)
    adZP = (zZ + zP) * mn / (2 * cb)
    adPH = (zP + zH) * mn / (2 * cb)
    awZP = acos(cos(at) * adZP / a)
    awPH = acos(cos(at) * abs(adPH) / a)
    xZ = (zZ + zP) * (inv(awZP) - inv(at)) / (2 * tan(AN))
    xH = (zP + zH) * (inv(awPH) - inv(at)) / (2 * tan(AN))
    b = d1 * bd1 + 0.2
    TZm = TZ / p
    TP = zP * TZm / zZ
    if zP < zZ:
        u = zZ / zP
        dP = zP * mn / cb
        K = (u + 1) * 2000 * TP / dP ** 2 / (b - .2) / u
    else:
        u = zP / zZ
        dZ = zZ * mn / cb
        K = (u + 1) * 2000 * TZm / dZ ** 2 / (b - .2) / u
    print("a=%g: m_n %.6f b %.4f x_Z %.6f x_H %.6f K* %.6f awZP %.8f awPH %.8f" % (a, mn, b, xZ, xH, K, awZP, awPH))

kstar_design(24, 24, -72, 3, radians(20), 7.2, 1, 500, 3000)
centre_design(24, 24, -72, 3, radians(20), 65, 1, 500)
centre_design(23, 48, -118, 3, radians(20), 60, 1, 500)
# Root size factor, case-hardened gear: 1 - 0.45 log10(m_n / 5) inside 0.45 <= m_n <= 20.
for m in (0.4, 1.771332, 5, 20, 20.01):
    print("Y_X(%g) = %.6f" % (m, 1 - 0.45 * log10(m / 5) if 0.45 <= m <= 20 else 1.0))
# Sizing with 3 planets and T_Z 300: the sun is sized by 100 N m per mesh.
u = 1
print("d_Z(T_Z 300, p 3, K* 5, b/d 0.8, 20/20) = %.6f" % ((2000 * 100 / 5 / 0.8 * (u + 1) / u) ** (1 / 3)))
