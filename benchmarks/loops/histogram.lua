-- Twin of histogram.kivs: 300,000 pseudo-random numbers counted in 16 classes.
cases = {}
for k = 0, 15 do cases[k] = 0 end
x = 11
for i = 1, 300000 do
  x = math.fmod(x * 1103 + 12345, 65536)
  local k = math.floor(x / 4096)
  cases[k] = cases[k] + 1
end
carres = 0
for k = 0, 15 do carres = carres + cases[k] * cases[k] end
print("carres=" .. string.format("%d", carres))
print("x=" .. string.format("%d", x))
