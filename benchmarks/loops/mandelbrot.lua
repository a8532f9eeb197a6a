-- Twin of mandelbrot.kivs: the escape counts of 80 x 60 points, at most 100 rounds each.
total, dedans = 0, 0
for py = 0, 59 do
  local y0 = py * 0.05 - 1.5
  for px = 0, 79 do
    local x0 = px * 0.0375 - 2
    local zr, zi, n = 0, 0, 0
    while true do
      local t = zr * zr - zi * zi + x0
      zi = 2 * zr * zi + y0
      zr = t
      n = n + 1
      if zr * zr + zi * zi > 4 then break end
      if n >= 100 then dedans = dedans + 1; break end
    end
    total = total + n
  end
end
print("total=" .. string.format("%d", total))
print("dedans=" .. string.format("%d", dedans))
