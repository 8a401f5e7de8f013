#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace velnori {

// A Chebyshev series of N terms on -1 to 1, fitted through N values at the Chebyshev
// nodes: the polynomial of degree N - 1 that takes those values there.
template <std::size_t N>
struct ChebyshevSeries {
    std::array<double, N> coefficients{};

    // The node k (0 to N - 1), cos(pi (k + 1/2) / N), from 1 down to -1.
    static double Node(std::size_t k) {
        return std::cos(std::numbers::pi * (static_cast<double>(k) + 0.5) / static_cast<double>(N));
    }

    // The series through values[k] at Node(k).
    static ChebyshevSeries Through(const std::array<double, N>& values) {
        // cos(pi j (k + 1/2) / N), worked out once.
        static const std::array<std::array<double, N>, N> cosines = [] {
            std::array<std::array<double, N>, N> c{};
            for (std::size_t j = 0; j < N; ++j) {
                for (std::size_t k = 0; k < N; ++k) {
                    c[j][k] = std::cos(std::numbers::pi * static_cast<double>(j) * (static_cast<double>(k) + 0.5) /
                                       static_cast<double>(N));
                }
            }
            return c;
        }();
        ChebyshevSeries series;
        for (std::size_t j = 0; j < N; ++j) {
            double sum = 0.0;
            for (std::size_t k = 0; k < N; ++k) sum += values[k] * cosines[j][k];
            series.coefficients[j] = (j == 0 ? 1.0 : 2.0) * sum / static_cast<double>(N);
        }
        return series;
    }

    // The value at x (Clenshaw's recurrence).
    double At(double x) const {
        double b1 = 0.0;
        double b2 = 0.0;
        for (std::size_t j = N - 1; j > 0; --j) {
            const double b0 = 2.0 * x * b1 - b2 + coefficients[j];
            b2 = b1;
            b1 = b0;
        }
        return x * b1 - b2 + coefficients[0];
    }

    // The derivative d/dx at x: the sum of c_j j U_{j-1}(x), U the polynomials of the
    // second kind.
    double DerivativeAt(double x) const {
        double sum = 0.0;
        double u0 = 1.0;  // U_0
        double u1 = 2.0 * x;
        for (std::size_t j = 1; j < N; ++j) {
            sum += coefficients[j] * static_cast<double>(j) * u0;
            const double u2 = 2.0 * x * u1 - u0;
            u0 = u1;
            u1 = u2;
        }
        return sum;
    }
};

}  // namespace velnori
